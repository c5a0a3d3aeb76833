// Texts with numbered placeholders, written the "en-US" way whatever the locale of the process.
//
//   {0}       the argument as it is        {0:0.##}  at most two decimals
//   {0:0000}  at least four digits         {0:F1}    exactly one decimal
//   {0:D2}    at least two digits          {0:g3}    three significant digits
//
// A text argument ignores its format, and "{{" and "}}" stand for the braces themselves.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

struct FormatArgument {
  template <std::integral T>
  FormatArgument(T number) : value(static_cast<int64_t>(number)) {}
  FormatArgument(float number) : value(number) {}
  FormatArgument(double number) : value(number) {}
  FormatArgument(std::string_view text) : value(text) {}

  std::variant<int64_t, float, double, std::string_view> value;
};

/// Throws std::invalid_argument for a placeholder that is malformed or has no argument.
std::string FormatAll(std::string_view format, std::span<const FormatArgument> arguments);

template <class... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments) {
  return FormatAll(format,
                   std::array<FormatArgument, sizeof...(Arguments)>{FormatArgument(arguments)...});
}

}  // namespace engine
