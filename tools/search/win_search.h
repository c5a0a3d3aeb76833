// Finds the taps that win a stage without a booster. The dealer proves its stages with it, and the
// tests play them with it.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "search/board.h"
#include "search/position.h"

namespace pellow::tools {

/// A short way to win, though not always the shortest. Nothing when there is none, or when a
/// hundred thousand positions have not shown one. On a board with plates, let a freed plate go
/// before making the next move.
std::optional<std::vector<Move>> FindWin(const Board& board, Rules rules = {});

/// The bolts to tap, two for each move.
std::vector<int> Taps(std::span<const Move> moves);

}  // namespace pellow::tools
