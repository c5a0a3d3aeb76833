// Ad units. The rewarded one keeps a video loaded at all times; AdService owns it.
#pragma once

#include <string>

#include "engine/flow/action.h"
#include "foundation/prelude.h"
#include "platform/ad_mediation.h"

namespace pellow {

class QXAbstractAd : public Lifetime {
 public:
  virtual ~QXAbstractAd() = default;

  /// False when nothing can be shown.
  virtual bool Show() = 0;
  virtual void Hide() = 0;
  /// Releases the ad. Each unit calls it from its own destructor, where it still is that unit.
  virtual void DisposeAd() = 0;
  virtual void OnPause(bool /*pauseStatus*/) {}
  virtual bool IsMasterEnabled() const { return true; }

  std::string AdUnitId;
  Action<> OnLoaded, OnFailedToLoad, OnFailed;             ///< Called once, and then cleared.
  Action<> WillShow, OnVideoAdSucceeded, OnVideoAdClosed;  ///< These stay bound.
  bool IsShow = false;
};

class MAXVideoAd final : public QXAbstractAd {
 public:
  ~MAXVideoAd() override { DisposeAd(); }

  /// Listens to the mediation and starts the first load.
  void LoadAd(std::string adUnitId);
  void LoadRewardedAd();
  bool IsRewardReady() const;

  bool Show() override;
  void Hide() override {}
  void DisposeAd() override {}

 private:
  void Handle(const platform::RewardedEvent& event);
  void OnRewardedAdLoadedEvent();
  void OnRewardedAdLoadFailedEvent();
  void OnRewardedAdDisplayedEvent() {}
  void OnRewardedAdClickedEvent() {}
  void OnRewardedAdRevenuePaidEvent() {}
  void OnRewardedAdHiddenEvent();
  void OnRewardedAdFailedToDisplayEvent();
  void OnRewardedAdReceivedRewardEvent() { OnVideoAdSucceeded(); }

  int retryAttempt = 0;  ///< Failed loads since the last one that succeeded.
  Subscription _events;
};

}  // namespace pellow
