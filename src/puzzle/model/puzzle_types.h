// The small enumerations that the board's models and views share.
#pragma once

#include "foundation/prelude.h"

namespace pellow::Rozev::SortPuzzle {

/// Which half of a plate a piece carries. A plate joins two pieces in neighbouring containers.
enum class PlateGimmickType { None = 0, Left = 1, Right = 2 };

/// How pieces travel and spin.
enum class NutMoveType { Nuts = 0, Screw = 1 };

/// What stands in for a hidden piece.
enum class HiddenGimmickShapeType { Default = 0, Screw = 1 };

}  // namespace pellow::Rozev::SortPuzzle
