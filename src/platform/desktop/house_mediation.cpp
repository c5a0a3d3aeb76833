/*
 * Keeps the state of a single rewarded video and reports what happens to it through event streams.
 * A load makes it ready or counts as a failure, showing it plays a clip, and the clip's end
 * returns it to not loaded, so each showing needs a load of its own. Rewarded events carry the ad
 * unit id of the last accepted load.
 */
#include "platform/desktop/house_mediation.h"

#include <utility>

#include "engine/io/resources.h"
#include "platform/desktop/house_clip.h"
#include "platform/desktop/mediation_debugger.h"

namespace platform {

using namespace engine;
using Kind = RewardedEvent::Kind;

void HouseMediation::Initialize() {
  if (!std::exchange(_status.initialized, true)) _initialized.Publish();
}

void HouseMediation::LoadRewarded(const std::string& adUnitId) {
  // A load during a clip would overwrite the state and the id that the clip's closing events still
  // need.
  if (!_status.initialized || _status.video == VideoState::Showing) return;
  _adUnitId = adUnitId;
  _status.video = _failsLoads ? VideoState::NotLoaded : VideoState::Ready;
  _failsLoads ? Fail(Kind::LoadFailed) : Raise(Kind::Loaded);
}

bool HouseMediation::IsRewardedReady(const std::string& adUnitId) const {
  return _status.video == VideoState::Ready && adUnitId == _adUnitId;
}

void HouseMediation::ShowRewarded(const std::string& adUnitId) {
  if (!IsRewardedReady(adUnitId)) return Fail(Kind::DisplayFailed);

  const TemplatePtr clip = Resources::LoadTemplate(HouseClip::kTemplatePath);
  if (FailsDisplays || !clip) {
    _status.video = VideoState::NotLoaded;
    return Fail(Kind::DisplayFailed);
  }

  Instantiate<HouseClip>(clip).Play(BindTo(this, [this](bool watched) { FinishClip(watched); }));
  _status.video = VideoState::Showing;
  ++_status.impressions;
  Raise(Kind::Displayed);
  Raise(Kind::RevenuePaid);
  _revenue.Publish(0);  // A house clip earns nothing.
}

void HouseMediation::ShowDebugger() {
  if (_debugger) return;
  _debugger = Instantiate(Resources::LoadTemplate(MediationDebugger::kTemplatePath));
  _debugger->Get<MediationDebugger>().Open(*this);
}

void HouseMediation::SetFailsLoads(bool fails) {
  // The new value is stored before LoadRewarded() reads it, and setting the same value again loads
  // nothing.
  if (fails != std::exchange(_failsLoads, fails)) LoadRewarded(_adUnitId);
}

void HouseMediation::Fail(Kind kind) {
  ++_status.failures;
  Raise(kind);
}

void HouseMediation::FinishClip(bool watched) {
  // The state changes before the events go out, so a listener can load the next video from within
  // either one; while Showing, that load would be ignored.
  _status.video = VideoState::NotLoaded;
  if (watched) {
    ++_status.rewards;
    Raise(Kind::RewardEarned);
  }
  Raise(Kind::Hidden);
}

}  // namespace platform
