// Taking UTF-8 text apart. Nothing here depends on the locale of the process.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The parts between the separators, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with);
std::string_view Trim(std::string_view text);

/// Lowers the ASCII letters and leaves the rest.
std::string ToLower(std::string_view text);

/// The code points of `text`; a byte that is no UTF-8 becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// Escapes everything but letters, digits and "-._~", for use inside an address.
std::string PercentEncode(std::string_view text);

/// The number that the whole text spells, blanks around it and a leading "+" aside.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace engine
