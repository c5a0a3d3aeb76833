// Finds the taps that win a stage without a booster. The dealer proves its stages with it, and the
// tests play them with it.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "search/board.h"
#include "search/position.h"

namespace pellow::tools {

/// What a search for a win came to.
struct WinSearch {
  /// A short way to win, though not always the shortest. On a board with plates, let a freed plate
  /// go before making the next move.
  std::optional<std::vector<Move>> win;
  /// Without a win: whether every position that the board can reach was seen, so that it has none.
  /// Otherwise a hundred thousand positions have not shown one.
  bool isExhaustive = false;
};

WinSearch SearchWin(const Board& board, Rules rules = {});

/// The win of SearchWin(), or nothing.
std::optional<std::vector<Move>> FindWin(const Board& board, Rules rules = {});

/// The bolts to tap, two for each move.
std::vector<int> Taps(std::span<const Move> moves);

}  // namespace pellow::tools
