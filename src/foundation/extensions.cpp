/*
 * Connects callbacks to the engine's controls and turns a tween's completion into a stream.
 * Toggles and text fields pass through Replace, which keeps their subscriptions in a Listeners
 * component; a button clears its own listeners instead.
 */
#include "foundation/extensions.h"

#include "engine/flow/timers.h"
#include "foundation/qx_util.h"

namespace pellow {
namespace {

/// Owns the listeners of a control apart from those that drive its look.
struct Listeners : Component {
  // Separate slots let a text field hold both kinds of listener at once.
  Scope value, endEdit;
};

template <class T, class Callback>
void Replace(Control& control, Scope Listeners::*slot, const Stream<T>& stream, Callback callback) {
  Scope& scope = QXUtil::GetComponentAlways<Listeners>(control.GetObject()).*slot;
  // The old listener goes even when the new callback is empty, so passing an empty one just
  // removes it.
  scope.Reset();
  if (callback) stream.Subscribe(scope, std::move(callback));
}

}  // namespace

void ButtonExtension::OnClickButton(Button& button, std::function<void()> onClick) {
  button.RemoveAllListeners();
  if (onClick) button.OnClick().Subscribe(button, std::move(onClick));
}

void ToggleExtension::OnValueChanged(Toggle& toggle, std::function<void(bool)> onValueChanged) {
  Replace(toggle, &Listeners::value, toggle.OnValueChanged().Changes(), std::move(onValueChanged));
}

// Shares the slot of OnValueChanged, so setting either one replaces the other.
void ToggleExtension::OnSelected(Toggle& toggle, std::function<void()> onSelected) {
  OnValueChanged(toggle, [onSelected](bool on) {
    if (on) QXUtil::SafeCall(onSelected);
  });
}

void InputFieldExtension::OnEndEdit(TextField& inputField,
                                    std::function<void(const std::string&)> onEndEdit) {
  const auto textNow = [&inputField](bool) { return inputField.GetText(); };
  // Only a change of focus to false passes, and the text is read at that moment.
  const auto texts = inputField.Focused().Changes().Where(std::logical_not()).Map(textNow);
  Replace(inputField, &Listeners::endEdit, texts, std::move(onEndEdit));
}

void InputFieldExtension::OnValueChanged(TextField& inputField,
                                         std::function<void(const std::string&)> onValueChanged) {
  Replace(inputField, &Listeners::value, inputField.OnValueChanged().Changes(),
          std::move(onValueChanged));
}

Stream<Tween> TweenExtension::OnCompleteAsObservable(Tween tweener) {
  return Stream<Tween>([tweener](const Subscription& subscription, Stream<Tween>::Sink sink) {
    tweener.OnComplete([=] {
      // The kill below waits for a frame check, so a tween can still complete after its
      // subscription has ended.
      if (subscription.IsActive()) sink(tweener);
    });
    // The watch has to outlast the subscription that it watches.
    static const Scope process;
    EveryFrame()
        .Where([=](Unit) { return !subscription.IsActive() || !tweener.IsActive(); })
        .First()
        .Subscribe(process, [tweener] { tweener.Kill(); });
  });
}

}  // namespace pellow
