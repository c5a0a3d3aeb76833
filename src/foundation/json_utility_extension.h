// Records to and from JSON files, for any type that has `to_json` and `from_json`.
// The file that calls one of these includes <nlohmann/json.hpp>; `Json` only defers that.
#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "foundation/prelude.h"

namespace pellow::JsonUtilityExtension {

/// The wrapper under which an array is stored.
template <class T>
struct JsonData {
  std::vector<T> arr;
};

template <class Json, class T>
void to_json(Json& json, const JsonData<T>& data) {
  json["arr"] = data.arr;
}

template <class Json, class T>
void from_json(const Json& json, JsonData<T>& data) {
  json.at("arr").get_to(data.arr);
}

/// The resource path of a file: what follows "Resources/", without ".json".
std::string ImportSaveLocationPath(const std::filesystem::path& dataPath);

/// The file itself with `isStreamReader`, otherwise the built-in text made from it.
std::string GetData(const std::filesystem::path& dataPath, bool isStreamReader);

/// Throws when the file cannot be written.
void PutData(const std::filesystem::path& dataPath, const std::string& text);

template <class T, class Json = nlohmann::json>
void Export(const T& data, const std::filesystem::path& dataPath, bool prettyPrint) {
  PutData(dataPath, Json(data).dump(prettyPrint ? 4 : -1));
}

template <class T>
void ExportArr(std::vector<T> data, const std::filesystem::path& dataPath, bool prettyPrint) {
  Export(JsonData<T>{std::move(data)}, dataPath, prettyPrint);
}

template <class T, class Json = nlohmann::json>
T Import(const std::filesystem::path& dataPath, bool isStreamReader) {
  const std::string text = GetData(dataPath, isStreamReader);
  return text.empty() ? T{} : Json::parse(text).template get<T>();
}

template <class T>
std::vector<T> ImportArr(const std::filesystem::path& dataPath, bool isStreamReader) {
  return Import<JsonData<T>>(dataPath, isStreamReader).arr;
}

}  // namespace pellow::JsonUtilityExtension
