// A control that is clicked: pressed and released within its rectangle, and not dragged away by a
// scroll area in between.
#pragma once

#include "engine/ui/control.h"

namespace engine {

class Button : public Control {
 public:
  Stream<> OnClick() const { return _clicks; }
  /// Ends every subscription to OnClick() made so far.
  void RemoveAllListeners() { _clicks.Close(); }

  /// True while it is held down with the pointer over it.
  const ObservableValue<bool>& Pressed() const { return _pressed; }

  Stream<> OnDown() const { return _downs; }
  Stream<> OnUp() const { return _ups; }
  Stream<> OnEnter() const { return _enters; }
  Stream<> OnExit() const { return _exits; }

 protected:
  void OnPointerClick(const PointerData& pointer) override;

 private:
  void OnPointerDown(const PointerData& pointer) override;
  void OnPointerUp(const PointerData& pointer) override;
  void OnPointerEnter(const PointerData& pointer) override;
  void OnPointerExit(const PointerData& pointer) override;
  void OnDisable() override;

  Subject<> _clicks, _downs, _ups, _enters, _exits;
  ObservableValue<bool> _pressed;
  bool _held = false;
};

}  // namespace engine
