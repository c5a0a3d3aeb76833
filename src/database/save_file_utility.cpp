/*
 * Reads keys and flags from the save-file store. The key getters look up a tag in the file at
 * DataPath() and never write, while Get() and GetStr() go through LoadOrStore(), which writes the
 * default on a first read.
 */
#include "database/save_file_utility.h"

#include "engine/host/app.h"
#include "engine/io/save_file.h"

namespace pellow::Shared::Database::SaveFileUtility {
namespace {

using engine::SaveFile;

std::string LoadFromKeyStore(const std::string& tag) {
  // The tag is passed as a suffix of the path. A missing entry and a stored empty text look the
  // same to the caller.
  return SaveFile::Load<std::string>(DataPath().string() + "?tag=" + tag).value_or("");
}

// The first default wins: after Get(key, true) has stored true, a later Get(key, false) still
// returns true. Changing a default in the code therefore does not reach players who already have
// the entry.
template <class T>
T LoadOrStore(const std::string& key, const T& defaultValue) {
  // This tests whether there is an entry, not what it holds, so a stored false or empty text is
  // returned and not overwritten.
  if (const std::optional<T> stored = SaveFile::Load<T>(key)) return *stored;
  SaveFile::Save(key, defaultValue);
  return defaultValue;
}

}  // namespace

std::filesystem::path DataPath() { return engine::App::Current().DataDir() / "Data.bytes"; }

std::string GetDBKey() { return LoadFromKeyStore("DBKey"); }
std::string GetServerTimeKey() { return LoadFromKeyStore("ServerTimeKey"); }
std::string GetServerTimeIV() { return LoadFromKeyStore("ServerTimeIV"); }

bool Get(const std::string& key, bool defaultValue) { return LoadOrStore(key, defaultValue); }

std::string GetStr(const std::string& key, const std::string& defaultValue) {
  return LoadOrStore(key, defaultValue);
}

}  // namespace pellow::Shared::Database::SaveFileUtility
