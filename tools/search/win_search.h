// Finds the taps that win a stage without a booster. The dealer deals with it, the publisher
// proves its stages with it, and the tests play them with it.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "search/board.h"
#include "search/position.h"

namespace pellow::tools {

/// What a search for a win came to.
struct WinSearch {
  /// A way to win. On a board with plates, let a freed plate go before making the next move.
  std::optional<std::vector<Move>> win;
  /// Without a win: whether every position that the board can reach was seen, so that it has none.
  /// Otherwise the search stopped at one of its limits.
  bool isExhaustive = false;
  /// What it took.
  double seconds = 0;
  size_t positions = 0;
};

/// Where a search that has neither found a win nor seen every position stops. The positions are a
/// bound on its memory: each costs about 300 bytes.
struct SearchLimits {
  double seconds = 30;
  size_t positions = 3'000'000;
};

/// Settles whether the board can be won: it heads for any win, however long, and goes on until it
/// has one or has seen every position, unless it reaches a limit first.
WinSearch SearchWin(const Board& board, Rules rules = {}, SearchLimits limits = {});

/// A short win, though not always the shortest, among the first hundred thousand positions.
std::optional<std::vector<Move>> FindWin(const Board& board, Rules rules = {});

/// The bolts to tap, two for each move.
std::vector<int> Taps(std::span<const Move> moves);

}  // namespace pellow::tools
