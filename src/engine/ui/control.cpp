/*
 * Walks from the control's object up through its parents, so one group with Interactable off
 * disables everything below it.
 */
#include "engine/ui/control.h"

#include "engine/ui/canvas.h"

namespace engine {

bool Control::IsUsable() const {
  for (const Object* object = &GetObject(); object; object = object->Parent()) {
    const auto* group = object->Find<CanvasGroup>();
    if (group && !group->Interactable) return false;
  }
  return IsLive() && IsInteractable();
}

}  // namespace engine
