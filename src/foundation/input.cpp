/*
 * Answers pointer and key queries by passing each one straight to the engine's Input. The UI
 * variant overrides only the three mouse button queries and takes them from UIBase, so pointer
 * position and keys still come from the engine while it is installed.
 */
#include "foundation/input.h"

#include "engine/input/input.h"
#include "foundation/ui_base.h"

namespace pellow::Shared::QXInput {

// The default is in place before anyone injects a strategy. QXInput dereferences this pointer
// unchecked, so an injected strategy must not be null.
std::shared_ptr<IInputStrategy> QXInput::_inputStrategy = std::make_shared<DefaultInputStrategy>();

Vec3 DefaultInputStrategy::mousePosition() const { return {Input::PointerPosition(), 0}; }

bool DefaultInputStrategy::GetMouseButton(int button) const { return Input::IsButtonHeld(button); }

bool DefaultInputStrategy::GetMouseButtonDown(int button) const {
  return Input::WasButtonPressed(button);
}

bool DefaultInputStrategy::GetMouseButtonUp(int button) const {
  return Input::WasButtonReleased(button);
}

bool DefaultInputStrategy::GetKey(KeyCode key) const { return Input::IsKeyHeld(key); }
bool DefaultInputStrategy::GetKeyDown(KeyCode key) const { return Input::WasKeyPressed(key); }
bool DefaultInputStrategy::GetKeyUp(KeyCode key) const { return Input::WasKeyReleased(key); }

// The strategy stays installed in scenes that have no receiver; no press counts there.

bool InputBlockedByUIStrategy::GetMouseButton(int /*button*/) const {
  // The null test comes first, so a missing UIBase gives false.
  return UIBase::I() && UIBase::I()->GetMouseButton();
}

bool InputBlockedByUIStrategy::GetMouseButtonDown(int /*button*/) const {
  return UIBase::I() && UIBase::I()->GetMouseButtonDown();
}

bool InputBlockedByUIStrategy::GetMouseButtonUp(int /*button*/) const {
  return UIBase::I() && UIBase::I()->GetMouseButtonUp();
}

}  // namespace pellow::Shared::QXInput
