// The proof that every stage of a master can be won, by the search for any win (SearchWin()). The
// search is too slow for the game, which checks only that a stage has a first move.
#pragma once

#include "database/schema/master_rules.h"

namespace pellow::tools {

/// Throws UnplayableMaster for the first stage that cannot be won in a way that some level deals
/// it (MasterRules::PlaysOf()): on its layout, with the gimmicks of the order that it follows,
/// under the move rules of the parameters. `tables` has passed every rule of the master. Boards
/// are searched on as many cores as a quarter of the memory has room for, and each only once in a
/// process. Returns the seconds that it took, which decide nothing.
double ProveWinnable(const Shared::Database::MasterRules::Tables& tables);

}  // namespace pellow::tools
