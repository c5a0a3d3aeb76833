#include "templates/kit/manners.h"

#include "engine/flow/timers.h"
#include "foundation/audio_manager.h"
#include "foundation/popup_manager.h"
#include "templates/kit/screens.h"

namespace pellow::templates {
namespace {

constexpr float kPopSeconds = 0.32f;
constexpr float kDoubleClickSeconds = 0.5f;

}  // namespace

void PopIn(Object& object, float delay) {
  const float duration = delay + kPopSeconds;
  const auto pose = [=, &object](float progress) {
    object.SetLocalScale(Eased(Ease::OutBack, (progress * duration - delay) / kPopSeconds));
  };
  object.Add<Animator>().AddState("PopIn", {.duration = duration, .pose = pose});
}

// It sounds after the button has acted, so that the sound switch is heard going on and not off.
// Where the action clicks too, the audio manager plays the clip only once.
void AddClick(Button& button) {
  button.OnClick().Subscribe(button, [] {
    if (QXAudioManager* audio = QXAudioManager::I()) {
      EveryLateFrame().First().Subscribe(audio, [audio] { audio->PlayCommonButtonSe(); });
    }
  });
}

void AbsorbSecondClick(Button& button) {
  button.OnClick().Subscribe(button, [&button] {
    const Object& pressed = button.GetObject();
    Object& canvas = ScreenCanvas(QXPopupManager::I()->GetObject(), "ClickGuard", Order::Popups);
    Object& guard = Node(canvas, "Guard", Center({}, pressed.Get<RectTransform>().Size()));
    guard.SetPosition(pressed.Position());
    Dimmer(guard, 0);
    DelayedCall(canvas, kDoubleClickSeconds, [&canvas] { canvas.Destroy(); }).SetUnscaled();
  });
}

}  // namespace pellow::templates
