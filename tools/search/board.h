// A stage as it stands before the first tap, as the checks of a master set it up
// (StageSetup::Board), and the rules it is played under; and a short text for a board, in which
// the tests and the dealer's plans write one by hand.
#pragma once

#include <string>
#include <string_view>

#include "rules/stage_setup.h"

namespace pellow::tools {

using Board = StageSetup::Board;

/// The two switches of the move rule.
struct Rules {
  bool sameColor = true, continuousMove = true;
};

/// Reads "2111|1|": a digit for each nut, from the bottom up. A "-" after a nut marks it, and the
/// board is set up as the game sets up a content with such marks (StageSetup::SetUp()).
Board ParseBoard(std::string_view text, int capacity = 4);

/// A text that stays the same when colours are renamed and bolts reordered. Boards whose
/// fingerprints differ are therefore different puzzles.
std::string Fingerprint(const Board& board);

}  // namespace pellow::tools
