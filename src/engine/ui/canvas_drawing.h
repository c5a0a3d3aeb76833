// Turns the canvases into the plain records of the draw list.
#pragma once

#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

/// One item for each live canvas that shows anything, from back to front.
std::vector<CanvasItem> PaintCanvases();

}  // namespace engine
