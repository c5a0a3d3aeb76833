/*
 * Turns pointer events into streams, with _held remembering a press while the pointer is elsewhere
 * and _pressed showing it only while over the button.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::OnPointerClick(const PointerData& pointer) {
  if (Accepts(pointer)) _clicks.Publish();
}

void Button::OnPointerDown(const PointerData& pointer) {
  if (!Accepts(pointer)) return;
  _held = true;
  _pressed.SetValue(true);
  _downs.Publish();
}

void Button::OnPointerUp(const PointerData& pointer) {
  // Clearing _held here lets each press end once, even outside the rectangle.
  if (pointer.button != 0 || !std::exchange(_held, false)) return;
  _pressed.SetValue(false);
  _ups.Publish();
}

void Button::OnPointerEnter(const PointerData& /*pointer*/) {
  _pressed.SetValue(_held);
  _enters.Publish();
}

void Button::OnPointerExit(const PointerData& /*pointer*/) {
  _pressed.SetValue(false);
  _exits.Publish();
}

void Button::OnDisable() {
  // Forgets the press without publishing OnUp(); a later release is ignored.
  _held = false;
  _pressed.SetValue(false);
}

}  // namespace engine
