// A control for a number in a range, which runs from the left of its rectangle to the right.
#pragma once

#include "engine/ui/control.h"

namespace engine {

class Slider : public Control {
 public:
  explicit Slider(float min = 0, float max = 1) : _min(min), _max(max), _value(min) {}

  float Value() const { return _value.Value(); }
  void SetValue(float value) { _value.SetValue(std::clamp(value, _min, _max)); }
  /// How far along its range the value is, from 0 to 1.
  float Fraction() const { return _max > _min ? (Value() - _min) / (_max - _min) : 0; }
  /// Gives the current value at once, and then every change.
  const ObservableValue<float>& OnValueChanged() const { return _value; }

 private:
  void OnPointerDown(const PointerData& pointer) override { OnPointerDrag(pointer); }
  void OnPointerDrag(const PointerData& pointer) override;
  bool ClaimsDrag(const PointerData& pointer) const override { return Accepts(pointer); }

  float _min, _max;
  ObservableValue<float> _value;
};

}  // namespace engine
