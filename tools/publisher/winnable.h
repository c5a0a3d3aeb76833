// The proof that every stage of a master can be won, by the search for any win (SearchWin()). The
// search is too slow for the game, which checks only that a stage has a first move.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>

#include "database/schema/master_rules.h"

namespace pellow::tools {

/// Throws UnplayableMaster for the first stage that cannot be won in a way that some level deals
/// it (MasterRules::PlaysOf()): on its layout, with the gimmicks of the order that it follows,
/// under the move rules of the parameters. `tables` has passed every rule of the master. Boards
/// are searched on as many cores as a quarter of the memory has room for, and each only once in a
/// process. Returns the seconds that it took, which decide nothing.
double ProveWinnable(const Shared::Database::MasterRules::Tables& tables);

/// The least memory limit of the control groups that this process is in, on the path from each
/// group up to the root of its hierarchy: `memory.max` in version 2, `memory.limit_in_bytes` in
/// version 1 with its memory controller. The files are read below `root`, which a test sets.
/// None where no group on the way has one.
std::optional<size_t> GroupMemoryLimit(const std::filesystem::path& root = "/");

}  // namespace pellow::tools
