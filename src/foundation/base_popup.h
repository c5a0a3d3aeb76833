// The base of every dialog. QXPopupManager makes a popup and its layer owns it; it comes up by
// itself through its animator's entry state, and destroys itself when it has hidden.
#pragma once

#include <string>

#include "engine/flow/stream.h"
#include "foundation/base_animator.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace pellow {

class BasePopup : public BaseAnimator {
 public:
  virtual void Init() {}
  virtual void Show(Callback showCB = {});
  /// Only the first call counts.
  virtual void Hide(Callback hideCB = {});

  /// Fires after the hide callback, just before the popup is destroyed.
  Stream<> OnHide() const { return _onHide; }

  /// Each hides the popup until it is replaced. A button runs its action on its first click only.
  Action<> YesEvent, NoEvent, CloseEvent, BgPanelEvent;

  // Wired by the template; any may be absent.
  Ref<Text> _title, _description;
  Ref<Button> _yesBtn, _noBtn, _closeBtn;
  Ref<Text> _yesTxt, _noTxt;

 protected:
  static constexpr char ShowStateName[] = "Show";
  static constexpr char HideStateName[] = "Hide";

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  Task<> ShowCoroutine(Callback showCB);
  virtual Task<> HideCoroutine(Callback hideCB);
  /// The hide routine without its animation, for the popups that go at once.
  Task<> HideAtOnce(Callback hideCB);

 private:
  void ActOnce(Button* button, bool& hasActed, const Action<>& action);

  bool _isOk = false, _isNo = false, _isClose = false;
  bool _isHiding = false;
  Subject<> _onHide;
};

}  // namespace pellow
