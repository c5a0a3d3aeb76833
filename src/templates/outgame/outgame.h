// The scenes around the puzzle.
#pragma once

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "foundation/prelude.h"

namespace pellow::templates {

/// The first scene. It brings the managers that stay for the life of the process.
void BuildLoadingScene(Object& scene);
/// The logo over a little still life of bolts, and the ways on.
void BuildHomeScene(Object& scene);
/// Three tabs over pages of cells.
void BuildSkinScene(Object& scene);

/// The blue studio behind all three, with the main camera that looks at it.
Camera& AddStudio(Object& scene);

}  // namespace pellow::templates
