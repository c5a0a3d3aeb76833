/*
 * Maps the pointer's place across the rectangle to the range; SetValue clamps what lies outside.
 */
#include "engine/ui/slider.h"

namespace engine {

void Slider::OnPointerDrag(const PointerData& pointer) {
  const Rect rect = GetRect().LocalRect();
  if (!Accepts(pointer) || rect.width <= 0) return;
  SetValue(Lerp(_min, _max, (GetRect().ScreenToLocal(pointer.position).x - rect.x) / rect.width));
}

}  // namespace engine
