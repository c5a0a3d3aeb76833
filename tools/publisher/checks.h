// What the game takes for granted about its master data, checked before any player gets it.
#pragma once

#include "publisher/master_tables.h"

namespace pellow::tools {

/// Throws BadTable at the first row that would break the game: a duplicate key, a row that points
/// to a missing one, a plate without its partner, or a release that cannot be downloaded.
void Check(const MasterTables& tables);

}  // namespace pellow::tools
