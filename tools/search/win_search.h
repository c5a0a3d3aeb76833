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
  /// Otherwise the search stopped at its bound.
  bool isExhaustive = false;
  /// The positions that it kept, each of them once.
  size_t positions = 0;
};

/// The memory that a search may keep its positions in. It bounds the count of positions, which
/// depends on the board alone, so that a search comes to the same verdict on every machine,
/// however fast or busy.
struct SearchLimits {
  size_t bytes = size_t{1} << 30;
};

/// What one position of the board costs a search, all told.
size_t BytesPerPosition(const Board& board, Rules rules = {});

/// Settles whether the board can be won: it heads straight for any win, however long, and goes on
/// until it has one or has seen every position, unless it runs out of room first. Several orders of
/// search take turns over the same positions, so that a board that any of them wins at once is won
/// at once. A plate that can never come free settles it at once.
WinSearch SearchWin(const Board& board, Rules rules = {}, SearchLimits limits = {});

/// A short win, though not always the shortest, among the first hundred thousand positions.
std::optional<std::vector<Move>> FindWin(const Board& board, Rules rules = {});

/// The bolts to tap, two for each move.
std::vector<int> Taps(std::span<const Move> moves);

}  // namespace pellow::tools
