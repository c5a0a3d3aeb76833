/*
 * Calls OnEnable and OnDisable only when a component's combined state really changes, and passes a
 * removal to the world once, however often it is asked for.
 */
#include "engine/core/component.h"

#include "engine/core/errors.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  RefreshLive();
}

void Component::Remove() {
  if (!std::exchange(_removed, true)) World::Doom(*this);
}

void Component::RefreshLive() {
  const bool live = _created && _enabled && _object->IsActiveInTree();
  // The new state is stored before the hook runs, so a hook that calls SetEnabled() is compared
  // with it.
  if (live == std::exchange(_live, live)) return;
  Guarded([&] { live ? OnEnable() : OnDisable(); });
}

}  // namespace engine
