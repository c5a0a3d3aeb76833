// Advertising: the rewarded videos that a player chooses to watch, one at a time. Process-wide.
#pragma once

#include <string>

#include "foundation/singleton.h"
#include "integration/video_ad.h"

namespace pellow {

class AdService : public Singleton<AdService>, public Lifetime {
 public:
  /// Starts the mediation; `onSdkInit` runs when it reports that it is ready.
  void InitSdk(Action<> onSdkInit);
  bool IsMaxInitialized() const { return _isMaxInitialized; }

  /// Plays a video with the game's sound silenced. Without a video ready, nothing is called, and
  /// nor is anything once the scene that asked is gone.
  void ShowRewardVideoAd(Action<> onSuccess, Action<> onFailed = {}, Action<> onWillShow = {});
  bool ShowMAXVideoAd(Action<> willShowCB, Action<> successCB, Action<> failedCB,
                      Action<> onClosedCB);
  bool IsRewardReady() const;

  /// A moment at which a full-screen advert could stand. None does: the game goes on at once.
  void ShowFullScreenAd(Action<> onSuccess, Action<> onFailed, Action<> onWillShow);
  void ShowFullScreenAd(Action<> callback) { ShowFullScreenAd(callback, callback, {}); }

  /// From the master table sdk_ids; "" when it has no such keyword.
  std::string GetSdkId(const std::string& key) const;

 private:
  MAXVideoAd MAXVideoAdInstace;
  bool _isMaxInitialized = false;
  Subscription _timeoutDisposable;
};

}  // namespace pellow
