// What a puzzle screen shares with its tutorial view. The screen owns it.
#pragma once

#include <vector>

#include "foundation/prelude.h"

namespace pellow::Rozev::SortPuzzle {

class PieceContainerView;
class PieceView;

struct SortPuzzleViewModel : Lifetime {
  std::vector<Ref<PieceContainerView>> Containers;
  std::vector<Ref<PieceView>> Pieces;
  /// Whether this stage has shown the warning yet.
  bool DisplayedMaximumWarning = false;
  bool DisplayedSameColorWarning = false;
};

}  // namespace pellow::Rozev::SortPuzzle
