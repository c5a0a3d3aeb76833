// The ad mediation on a desktop. Its one video is a house clip, which plays over the game and
// rewards whoever watches it to its end. DesktopClients owns it.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "platform/ad_mediation.h"

namespace platform {

class HouseMediation : public AdMediation, public engine::Lifetime {
 public:
  enum class VideoState { NotLoaded, Ready, Showing };

  /// What the debugger screen shows.
  struct Status {
    bool initialized = false, hasSdkKey = false, userConsent = false;
    VideoState video = VideoState::NotLoaded;
    int impressions = 0, rewards = 0, failures = 0;
  };

  void SetSdkKey(const std::string& key) override { _status.hasSdkKey = !key.empty(); }
  void Initialize() override;
  engine::Stream<> OnInitialized() const override { return _initialized; }
  void SetUserConsent(bool consent) override { _status.userConsent = consent; }

  void LoadRewarded(const std::string& adUnitId) override;
  bool IsRewardedReady(const std::string& adUnitId) const override;
  void ShowRewarded(const std::string& adUnitId) override;
  engine::Stream<RewardedEvent> OnRewardedEvent() const override { return _events; }
  engine::Stream<double> OnImpressionRevenue() const override { return _revenue; }

  void ShowDebugger() override;

  const Status& GetStatus() const { return _status; }

  /// Switching it on also drops the video that is loaded; switching it off loads one.
  bool FailsLoads() const { return _failsLoads; }
  void SetFailsLoads(bool fails);

  bool FailsDisplays = false;

 private:
  void Raise(RewardedEvent::Kind kind) { _events.Publish({kind, _adUnitId}); }
  void Fail(RewardedEvent::Kind kind);
  void FinishClip(bool watched);

  Status _status;
  std::string _adUnitId;
  bool _failsLoads = false;
  engine::Ref<engine::Object> _debugger;
  engine::Subject<> _initialized;
  engine::Subject<RewardedEvent> _events;
  engine::Subject<double> _revenue;
};

}  // namespace platform
