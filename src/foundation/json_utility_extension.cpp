/*
 * Moves JSON text between disk, built-in resources and the import and export templates, which do
 * the parsing and dumping.
 */
#include "foundation/json_utility_extension.h"

#include <fstream>
#include <stdexcept>

#include "engine/io/files.h"
#include "engine/io/resources.h"
#include "engine/io/text_asset.h"

namespace pellow::JsonUtilityExtension {

std::string ImportSaveLocationPath(const std::filesystem::path& dataPath) {
  constexpr std::string_view kFolder = "Resources/", kExtension = ".json";
  std::string_view path = dataPath.native();
  // "Assets/Resources/data/a.json" becomes "data/a"; a path without the folder keeps its start.
  if (const size_t at = path.find(kFolder); at != path.npos) {
    path.remove_prefix(at + kFolder.size());
  }
  if (path.ends_with(kExtension)) path.remove_suffix(kExtension.size());
  return std::string(path);
}

std::string GetData(const std::filesystem::path& dataPath, bool isStreamReader) {
  // An unreadable file gives the same empty text as an empty one, which Import turns into a
  // default T.
  if (isStreamReader) return ReadFile(dataPath).value_or("");
  const auto asset = Resources::Load<TextAsset>(ImportSaveLocationPath(dataPath));
  return asset ? asset->text : "";
}

void PutData(const std::filesystem::path& dataPath, const std::string& text) {
  // The flush brings write errors out before the stream is tested; the destructor would swallow
  // them.
  if (!(std::ofstream(dataPath) << text << std::flush)) {
    throw std::runtime_error("cannot write " + dataPath.string());
  }
}

}  // namespace pellow::JsonUtilityExtension
