// The game's way to the save-file store: the key store, and flags that have a default.
#pragma once

#include <filesystem>
#include <string>

#include "database/schema/schema.h"

namespace pellow::Shared::Database::SaveFileUtility {

/// The copy of the key store in the data folder.
std::filesystem::path DataPath();

/// Each is empty when the key store has no such tag.
std::string GetDBKey();
std::string GetServerTimeKey();
std::string GetServerTimeIV();

/// What is stored under `key`; when nothing is, `defaultValue` is stored and returned.
bool Get(const std::string& key, bool defaultValue);
std::string GetStr(const std::string& key, const std::string& defaultValue);

}  // namespace pellow::Shared::Database::SaveFileUtility
