/*
 * Maps each key to a tag of one JSON file and leaves storage and type checks to SaveFile, so a
 * getter reads the file and a setter rewrites it.
 */
#include "engine/io/stored_settings.h"

#include "engine/host/app.h"
#include "engine/io/save_file.h"

namespace engine::StoredSettings {
namespace {

std::string Identifier(std::string_view key) {
  return (App::Current().DataDir() / "settings.json").string() + "?tag=" + std::string(key);
}

}  // namespace

int GetInt(std::string_view key, int defaultValue) {
  return static_cast<int>(SaveFile::Load<int64_t>(Identifier(key)).value_or(defaultValue));
}

// The int widens to the variant's int64_t, the type that GetInt() asks for.
void SetInt(std::string_view key, int value) { SaveFile::Save(Identifier(key), value); }

std::string GetString(std::string_view key, std::string_view defaultValue) {
  return SaveFile::Load<std::string>(Identifier(key)).value_or(std::string(defaultValue));
}

void SetString(std::string_view key, std::string_view value) {
  SaveFile::Save(Identifier(key), std::string(value));
}

}  // namespace engine::StoredSettings
