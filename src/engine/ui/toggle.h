// A button that is on or off, and flips when it is clicked.
#pragma once

#include "engine/ui/button.h"

namespace engine {

class Toggle : public Button {
 public:
  bool IsOn() const { return _on.Value(); }
  void SetOn(bool on) { _on.SetValue(on); }
  /// Gives the current value at once, and then every change.
  const ObservableValue<bool>& OnValueChanged() const { return _on; }

 private:
  void OnPointerClick(const PointerData& pointer) override {
    if (Accepts(pointer)) SetOn(!IsOn());
    Button::OnPointerClick(pointer);
  }

  ObservableValue<bool> _on;
};

}  // namespace engine
