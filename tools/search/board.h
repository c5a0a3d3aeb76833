// A stage as it stands before the first tap, as a plain value, and the rules it is played under.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pellow::tools {

struct Board {
  int capacity = 4;

  /// Colour numbers from the bottom up, one row for each bolt in reading order. Zeros are empty
  /// slots, so the rows of the stage-content table do as they are.
  std::vector<std::vector<int>> bolts;

  /// The same shape, or nothing. A 1 joins that nut to the one at its height on the next bolt.
  std::vector<std::vector<int>> plates;

  bool hidden = false, invisible = false;
};

/// The two switches of the move rule.
struct Rules {
  bool sameColor = true, continuousMove = true;
};

/// Reads "2111|1|": a digit for each nut, from the bottom up. A "-" after a nut is a plate.
Board ParseBoard(std::string_view text, int capacity = 4);

/// A text that stays the same when colours are renamed and bolts reordered. Boards whose
/// fingerprints differ are therefore different puzzles.
std::string Fingerprint(const Board& board);

}  // namespace pellow::tools
