/*
 * Resolves an identifier to a file and a tag, and reads that whole file on each call. Save()
 * changes one tag in what it read and writes everything back, which is how the other tags survive.
 */
#include "engine/io/save_file.h"

#include <nlohmann/json.hpp>

#include "engine/host/app.h"
#include "engine/io/files.h"

namespace engine {
namespace {

constexpr char kDefaultFile[] = "save.json";
constexpr std::string_view kTagMark = "?tag=";

struct Place {
  std::filesystem::path file;
  std::string tag;
};

Place PlaceOf(std::string_view identifier) {
  // The last mark splits, so "a.json?tag=x" is the tag x of a.json, and a path may itself contain
  // the mark.
  const size_t mark = identifier.rfind(kTagMark);
  if (mark == identifier.npos) {
    return {App::Current().DataDir() / kDefaultFile, std::string(identifier)};
  }
  return {identifier.substr(0, mark), std::string(identifier.substr(mark + kTagMark.size()))};
}

nlohmann::json ReadTags(const std::filesystem::path& file) {
  // With exceptions off, malformed text parses to a discarded value, which is no object and so
  // becomes an empty one.
  nlohmann::json tags = nlohmann::json::parse(ReadFile(file).value_or(""), nullptr, false);
  if (!tags.is_object()) return nlohmann::json::object();
  return tags;
}

}  // namespace

bool SaveFile::Save(std::string_view identifier, const Value& value) {
  const Place place = PlaceOf(identifier);
  nlohmann::json tags = ReadTags(place.file);
  std::visit([&](const auto& plain) { tags[place.tag] = plain; }, value);
  // Bytes that are not valid UTF-8 are stored as replacement characters; the default handler would
  // throw.
  const std::string text = tags.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  return ReplaceFile(place.file, text + '\n', FileAccess::Owner);
}

std::optional<SaveFile::Value> SaveFile::Find(std::string_view identifier) {
  const Place place = PlaceOf(identifier);
  nlohmann::json tags = ReadTags(place.file);
  // Indexing an absent tag adds a null to this local copy, and null passes none of the checks
  // below.
  const nlohmann::json& value = tags[place.tag];
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number_integer()) return value.get<int64_t>();
  if (value.is_string()) return value.get<std::string>();
  return std::nullopt;
}

}  // namespace engine
