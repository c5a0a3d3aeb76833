// One measure of a stage's difficulty: how a player fares who never looks ahead.
#pragma once

#include "search/board.h"

namespace pellow::tools {

/// The share of `games` that end with no move left but to go round in circles. The player takes any
/// move that leads somewhere new, and prefers a match to an empty bolt. Draws from engine::Random.
double CarelessStuckRate(Board board, int games);

}  // namespace pellow::tools
