// The proof that every stage of a master can be won, by the win search that the dealer deals with.
// The search is too slow for the game, which checks only that a stage has a first move.
#pragma once

#include "publisher/master_tables.h"

namespace pellow::tools {

/// Throws BadTable for the first stage that cannot be won as it is played: on its layout, with the
/// hidden, plate and invisible gimmicks that its order row switches on, under the move rules of the
/// parameters. A normal stage without an order row is played without gimmicks, and a special stage
/// without one is never played. A normal stage that may be drawn at random is also played as the
/// draw plays it: without gimmicks, hidden where a span hides, and with the switches of an order
/// row whose stage is missing. Boards are searched on every core, and each only once in a process.
/// Returns the seconds that it took.
double ProveWinnable(const MasterTables& tables);

}  // namespace pellow::tools
