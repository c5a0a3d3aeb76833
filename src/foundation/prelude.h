// The names that all game code is written in: the engine's, and those of the puzzle's namespace.
// Every header of the game comes by this one.
#pragma once

#include "engine/core/color.h"
#include "engine/core/lifetime.h"
#include "engine/core/math.h"

namespace pellow {

namespace Rozev::SortPuzzle {}

using namespace engine;
using namespace Rozev::SortPuzzle;

}  // namespace pellow
