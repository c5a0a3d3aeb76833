// What the game takes for granted about its master data, checked before any player gets it.
#pragma once

#include "publisher/master_tables.h"

namespace pellow::tools {

/// Throws BadTable at the first row that would break the game or that its author cannot have
/// meant: a release that cannot be downloaded, a row that breaks any rule of the master data
/// (the game's and the publisher's alone), or a stage that cannot be won. Returns the seconds that
/// the proof of the last took.
double Check(const MasterTables& tables);

}  // namespace pellow::tools
