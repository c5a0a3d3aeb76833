/*
 * Shows the mediation's state as text, refreshed every frame, while two toggles write their values
 * straight back to the mediation. Closing waits for an animation to end before the object is
 * destroyed.
 */
#include "platform/desktop/mediation_debugger.h"

#include "engine/core/world.h"
#include "engine/flow/routine.h"
#include "engine/flow/timers.h"

namespace platform {

using namespace engine;

void MediationDebugger::Open(HouseMediation& mediation) {
  World::KeepAcrossScenes(GetObject());
  const Ref<HouseMediation> client = mediation;

  // Each toggle takes its present value before its listener is attached, so opening the screen
  // does not count as a switch.
  _failLoads->SetOn(mediation.FailsLoads());
  _failLoads->OnValueChanged().Subscribe(this, [client](bool on) { client->SetFailsLoads(on); });
  _failDisplays->SetOn(mediation.FailsDisplays);
  _failDisplays->OnValueChanged().Subscribe(this,
                                            [client](bool on) { client->FailsDisplays = on; });
  // Only the first click counts; another would start a second Close() and play the animation from
  // its beginning.
  _closeButton->OnClick().First().Subscribe(this, [this] { StartRoutine(this, Close()); });

  Show(mediation.GetStatus());
  EveryFrame().Subscribe(this, [this, client] { Show(client->GetStatus()); });
}

void MediationDebugger::Show(const HouseMediation::Status& status) {
  // Indexed by the value of VideoState, so the order must follow the enum: Showing is 2, the third
  // text.
  constexpr const char* kVideoStates[] = {"Not loaded", "Ready", "Showing"};
  _client->SetText(status.initialized ? "Running" : "Not started");
  _sdkKey->SetText(status.hasSdkKey ? "Set" : "None");
  _consent->SetText(status.userConsent ? "Given" : "Withheld");
  _video->SetText(kVideoStates[static_cast<int>(status.video)]);
  _impressions->SetText(std::to_string(status.impressions));
  _rewards->SetText(std::to_string(status.rewards));
  _failures->SetText(std::to_string(status.failures));
}

Task<> MediationDebugger::Close() {
  _animator->Play("Hide");
  co_await Until([this] { return _animator->NormalizedTime() >= 1; });
  GetObject().Destroy();
}

}  // namespace platform
