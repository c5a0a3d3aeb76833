/*
 * Gives the result popups their button handling and entrance tween, and lets a caller wait for a
 * popup to go.
 */
#include "ingame/result/result_popup.h"

#include "engine/core/scenes.h"
#include "engine/ui/button.h"
#include "integration/vibrate_manager.h"

namespace pellow {

void ResultPopup::RunOnClick(Button& button, const Action<>& action) {
  // The action is held by reference, so it must live as long as the subscription; in return,
  // handlers added to it later still run.
  button.OnClick().Subscribe(this, [this, &action] {
    // A slow frame can bring both clicks of a double click.
    if (GetObject().IsDestroyed()) return;
    QXVibrateManager::I()->PlayVibrate(VibrateType::Medium);
    action();
  });
}

Tween ResultPopup::PopUp(Button& button) {
  // Applied on the call itself, not when the tween starts, so the button stays unseen until its
  // turn.
  button.GetObject().SetLocalScale(0);
  return TweenScale(button.GetObject(), 1, 0.5f).SetEase(Ease::OutBack);
}

Task<> UntilHidden(Ref<BasePopup> popup) {
  Scenes::OnUnloaded().Subscribe(popup, [popup](const std::string&) { popup->Hide(); });
  co_await Until([&popup] { return !popup || popup->GetObject().IsDestroyed(); });
}

}  // namespace pellow
