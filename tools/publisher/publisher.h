// Turns master tables into the files that the game downloads. `root` is the folder that a server
// offers at its base address; the files go to <root>/orvu/master/<environment>/.
#pragma once

#include "publisher/master_tables.h"

namespace pellow::tools {

/// Publishes "prd", "stg", "dev" and every environment that has a folder in `tablesDir`. The same
/// tables give the same bytes. Throws BadTable, before anything is written. Returns the seconds
/// that the proof that every stage can be won took.
double PublishAll(const std::filesystem::path& tablesDir, const std::filesystem::path& root);

/// Publishes one environment as it stands, without the checks.
void Publish(const MasterTables& tables, const std::string& env, const std::filesystem::path& root);

}  // namespace pellow::tools
