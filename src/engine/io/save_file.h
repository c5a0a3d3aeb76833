// The save-file store: small values by file and tag. It keeps nothing in memory.
//
// A file is one JSON object, tag to value; it is replaced atomically and only its owner can read
// it. An identifier is "<path>?tag=<tag>", or a bare tag of the default file in the data folder.
// A damaged file reads as empty.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class SaveFile {
 public:
  using Value = std::variant<bool, int64_t, std::string>;

  static bool Exists(std::string_view identifier) { return Find(identifier).has_value(); }

  /// T is bool, int64_t or std::string. Nothing when the tag is absent or holds another type.
  template <class T>
  static std::optional<T> Load(std::string_view identifier) {
    const std::optional<Value> value = Find(identifier);
    if (!value || !std::holds_alternative<T>(*value)) return std::nullopt;
    return std::get<T>(*value);
  }

  /// Returns whether the file took it.
  static bool Save(std::string_view identifier, const Value& value);

 private:
  static std::optional<Value> Find(std::string_view identifier);
};

}  // namespace engine
