/*
 * Joins the pointer events that reach this receiver with the engine's own button state, and
 * answers yes only when both agree. The frame flags last from their event to OnLateFrame(), while
 * _isPointerDown lasts until the primary button's release arrives.
 */
#include "foundation/ui_base.h"

#include "engine/input/input.h"

namespace pellow {

bool UIBase::GetMouseButton() const {
  return (_isPointerDown || _isPointerDownFrame) && Input::IsButtonHeld(0);
}

bool UIBase::GetMouseButtonDown() const {
  return _isPointerDownFrame && Input::WasButtonPressed(0);
}

bool UIBase::GetMouseButtonUp() const { return _isPointerUpFrame && Input::WasButtonReleased(0); }

void UIBase::OnPointerDown(const PointerData& pointerEventData) {
  if (pointerEventData.button != 0) return;
  _isPointerDown = _isPointerDownFrame = true;
  OnPointerDownEvent.Publish();
}

void UIBase::OnPointerUp(const PointerData& pointerEventData) {
  if (pointerEventData.button != 0) return;
  _isPointerDown = false;
  _isPointerUpFrame = true;
  OnPointerUpEvent.Publish();
}

}  // namespace pellow
