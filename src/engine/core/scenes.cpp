/*
 * Switches scenes in two steps. Load() only notes the name and returns a wait; FinishPendingLoad()
 * later clears the old scene, announces it and builds the new one. The load counter links the two,
 * as the wait ends once it changes.
 */
#include "engine/core/scenes.h"

#include <map>
#include <optional>
#include <stdexcept>

#include "engine/core/world.h"

namespace engine::Scenes {
namespace {

struct {
  std::map<std::string, Builder, std::less<>> builders;
  std::string active;
  std::optional<std::string> pending;
  int loadCount = 0;
  Subject<std::string> unloaded;
} state;

}  // namespace

void Register(std::string_view name, Builder build) {
  state.builders[std::string(name)] = std::move(build);
}

Wait Load(std::string_view name) {
  if (!state.builders.contains(name)) {
    throw std::invalid_argument("there is no scene called " + std::string(name));
  }
  // A second request before the switch replaces the first, and both waits end with the same
  // switch.
  state.pending = name;
  return Until([before = state.loadCount] { return state.loadCount != before; });
}

const std::string& ActiveName() { return state.active; }

Stream<std::string> OnUnloaded() { return state.unloaded; }

void FinishPendingLoad() {
  if (!state.pending) return;
  // Emptied before any other code runs, so a Load() made during the switch stays pending for the
  // next call.
  const std::string next = *std::exchange(state.pending, std::nullopt);

  World::ClearScene();
  if (!state.active.empty()) state.unloaded.Publish(state.active);

  // Name and counter change before the build, so the builder sees the new name, and a builder that
  // throws still ends the wait.
  state.active = next;
  ++state.loadCount;
  Guarded([&] { World::Build([&] { state.builders.at(next)(World::SceneRoot()); }); });
  // Duplicates of persistent objects destroy themselves on creation, and must never be drawn.
  World::FinishDestruction();
}

}  // namespace engine::Scenes
