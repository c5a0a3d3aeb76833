// The base of the components that the player operates. A control has no look of its own: whoever
// builds it follows its streams. It answers the primary button within its object's rectangle.
#pragma once

#include "engine/flow/observable.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Control : public Component, public PointerReceiver {
 public:
  RectTransform& GetRect() const { return RectTransform::Of(GetObject()); }

  /// A control that is not interactable still stops the pointer.
  void SetInteractable(bool interactable) { _interactable.SetValue(interactable); }
  const ObservableValue<bool>& Interactable() const { return _interactable; }

 protected:
  bool IsUsable() const { return IsLive() && _interactable.Value(); }
  bool Accepts(const PointerData& pointer) const { return pointer.button == 0 && IsUsable(); }

 private:
  ObservableValue<bool> _interactable{true};
};

}  // namespace engine
