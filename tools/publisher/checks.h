// What the game takes for granted about its master data, checked before any player gets it.
#pragma once

#include "publisher/master_tables.h"

namespace pellow::tools {

/// Throws BadTable at the first row that would break the game: a duplicate key, a release that
/// cannot be downloaded, a count that names no way of counting, or anything that the game itself
/// would refuse to play.
void Check(const MasterTables& tables);

}  // namespace pellow::tools
