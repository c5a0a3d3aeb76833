// A control for one line of typed text. A click gives it the keyboard; Return, Escape or a press
// anywhere else takes the keyboard back.
#pragma once

#include <string>

#include "engine/input/events.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"

namespace engine {

class TextField : public Control {
 public:
  const std::string& GetText() const { return _text.Value(); }
  void SetText(std::string text);
  /// Gives the current text at once, and then every change.
  const ObservableValue<std::string>& OnValueChanged() const { return _text; }
  const ObservableValue<bool>& Focused() const { return _focused; }

  // Wired by the template.
  Ref<Text> Label;     ///< Set flush left.
  Ref<Graphic> Caret;  ///< A child of the label, anchored at its left edge.

 private:
  void OnPointerClick(const PointerData& pointer) override;
  void OnFrame() override;
  void OnDisable() override { SetFocused(false); }
  void SetFocused(bool focused);
  void Handle(const InputEvent& event);

  ObservableValue<std::string> _text;
  ObservableValue<bool> _focused;
};

}  // namespace engine
