/*
 * Runs a popup from its button clicks to its destruction. The button actions default to `Hide`,
 * which plays the hide state and ends in `HideAtOnce`.
 */
#include "foundation/base_popup.h"

#include "engine/flow/routine.h"
#include "engine/ui/button.h"
#include "foundation/popup_manager.h"

namespace pellow {

void BasePopup::OnCreate() {
  BaseAnimator::OnCreate();
  YesEvent = NoEvent = CloseEvent = BgPanelEvent = [this] { Hide(); };
}

void BasePopup::OnStart() {
  ActOnce(_yesBtn, _isOk, YesEvent);
  ActOnce(_noBtn, _isNo, NoEvent);
  ActOnce(_closeBtn, _isClose, CloseEvent);
}

void BasePopup::OnDestroy() {
  if (const auto manager = QXPopupManager::I()) manager->DecreaseCount();
}

// Flag and action are captured by reference, so both must be members of the popup. An action
// replaced after `OnStart` is therefore still the one that runs. Each button has its own flag.
void BasePopup::ActOnce(Button* button, bool& hasActed, const Action<>& action) {
  if (!button) return;
  button->OnClick().Subscribe(this, [&hasActed, &action] {
    if (!std::exchange(hasActed, true)) action();
  });
}

void BasePopup::Show(Callback showCB) { StartRoutine(this, ShowCoroutine(std::move(showCB))); }

// A later call is dropped together with its callback, which never runs.
void BasePopup::Hide(Callback hideCB) {
  if (!std::exchange(_isHiding, true)) StartRoutine(this, HideCoroutine(std::move(hideCB)));
}

Task<> BasePopup::ShowCoroutine(Callback showCB) {
  return PlayCoroutine(ShowStateName, std::move(showCB));
}

Task<> BasePopup::HideCoroutine(Callback hideCB) {
  co_await PlayCoroutine(HideStateName);
  co_await HideAtOnce(hideCB);
}

Task<> BasePopup::HideAtOnce(Callback hideCB) {
  if (hideCB) Guarded(hideCB);
  _onHide.Publish();
  GetObject().Destroy();
  co_return;
}

}  // namespace pellow
