// Scenes: named builders, of which one stands in the world at a time. Process-wide.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/template.h"
#include "engine/flow/stream.h"
#include "engine/flow/task.h"

namespace engine::Scenes {

/// The builder adds the scene's objects as children of the root that it is given.
void Register(std::string_view name, Builder build);

/// Asks for a scene; it replaces the current one at the end of the frame. A second request before
/// then replaces the first. The result may be awaited, or dropped. Throws for an unknown name.
Wait Load(std::string_view name);

const std::string& ActiveName();

/// Gives the name of each scene once its objects are gone, before the next one is built.
Stream<std::string> OnUnloaded();

/// Carries out the request, if there is one. The App calls it.
void FinishPendingLoad();

}  // namespace engine::Scenes
