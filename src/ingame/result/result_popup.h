// What the popups between a win and the next stage have in common. The popup layer owns them.
#pragma once

#include "engine/flow/tween.h"
#include "foundation/base_popup.h"

namespace pellow {

/// A popup that goes without an animation, and whose buttons act on every click until then.
class ResultPopup : public BasePopup {
 protected:
  /// Runs `action`, a member, with a vibration.
  void RunOnClick(Button& button, const Action<>& action);
  /// Shrinks the button to nothing, and gives the tween that brings it back.
  static Tween PopUp(Button& button);

 private:
  Task<> HideCoroutine(Callback hideCB) override { return HideAtOnce(std::move(hideCB)); }
};

/// Waits until the popup has hidden. Its layer outlives the scene, so it is also hidden when the
/// scene is left in some other way.
Task<> UntilHidden(Ref<BasePopup> popup);

}  // namespace pellow
