/*
 * Keeps a rewarded video in stock and turns the mediation's events into the ad unit's callbacks.
 * LoadAd subscribes to the event stream, and Handle then passes each event to its handler. A
 * failed load, a closed ad or a failed display leads to the next load, so Show only has to check
 * what is ready.
 */
#include "integration/video_ad.h"

#include <utility>

#include "engine/flow/timers.h"
#include "integration/analytics_service.h"
#include "integration/firebase_service.h"
#include "platform/clients.h"

namespace pellow {
namespace {

constexpr int kMaxRetryExponent = 6;

platform::AdMediation& Mediation() { return platform::Clients::Current().mediation; }

/// Clears first, so that a callback may bind the next one.
void CallOnce(Action<>& callback) { std::exchange(callback, nullptr)(); }

}  // namespace

void MAXVideoAd::LoadAd(std::string adUnitId) {
  AdUnitId = std::move(adUnitId);
  DisposeAd();
  // Ends the earlier subscription, so that a second LoadAd does not leave two handlers answering
  // each event.
  _events.Cancel();
  _events = Mediation().OnRewardedEvent().Subscribe(
      this, [this](const platform::RewardedEvent& event) { Handle(event); });
  LoadRewardedAd();
}

void MAXVideoAd::LoadRewardedAd() { Mediation().LoadRewarded(AdUnitId); }

bool MAXVideoAd::IsRewardReady() const { return Mediation().IsRewardedReady(AdUnitId); }

bool MAXVideoAd::Show() {
  // Leaves before WillShow and the two reports, which therefore run only when a video is ready.
  if (!IsRewardReady()) return false;
  WillShow();
  AnalyticsService::I()->SendShowAds(AdsType::Reward);
  FirebaseService::I()->SendAdEvent(AdsType::Reward);
  Mediation().ShowRewarded(AdUnitId);
  IsShow = true;
  return true;
}

void MAXVideoAd::Handle(const platform::RewardedEvent& event) {
  using enum platform::RewardedEvent::Kind;
  // clang-format off
  switch (event.kind) {
    case Loaded:        return OnRewardedAdLoadedEvent();
    case LoadFailed:    return OnRewardedAdLoadFailedEvent();
    case Displayed:     return OnRewardedAdDisplayedEvent();
    case Clicked:       return OnRewardedAdClickedEvent();
    case RevenuePaid:   return OnRewardedAdRevenuePaidEvent();
    case Hidden:        return OnRewardedAdHiddenEvent();
    case DisplayFailed: return OnRewardedAdFailedToDisplayEvent();
    case RewardEarned:  return OnRewardedAdReceivedRewardEvent();
  }
  // clang-format on
}

void MAXVideoAd::OnRewardedAdLoadedEvent() {
  CallOnce(OnLoaded);
  retryAttempt = 0;
}

void MAXVideoAd::OnRewardedAdLoadFailedEvent() {
  // The wait doubles with each failure in a row: 2, 4, 8 and so on, then 64 from the sixth on. The
  // cap also keeps the shift within an int.
  const int delay = 1 << std::min(++retryAttempt, kMaxRetryExponent);
  Timer(delay).Subscribe(this, [this] { LoadRewardedAd(); });
  CallOnce(OnFailedToLoad);
}

void MAXVideoAd::OnRewardedAdHiddenEvent() {
  // Cleared first, so that a handler of OnVideoAdClosed already finds IsShow false.
  IsShow = false;
  OnVideoAdClosed();
  LoadRewardedAd();
}

void MAXVideoAd::OnRewardedAdFailedToDisplayEvent() {
  LoadRewardedAd();
  CallOnce(OnFailed);
}

}  // namespace pellow
