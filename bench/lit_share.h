// How much of the screen a frame lights: the share of its pixels that the lit meshes of a draw list
// cover. The bare window lights as large a share, so that a frame is held against the same work.
#pragma once

#include "engine/render/draw_list.h"

namespace pellow::bench {

/// From 0 to 1, for a screen of `size` pixels; a pixel counts once, however many meshes cover it.
float LitShare(const engine::DrawList& list, glm::ivec2 size);

}  // namespace pellow::bench
