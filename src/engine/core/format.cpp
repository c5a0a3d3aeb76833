/*
 * Fills numbered placeholders in a text. FormatAll() walks the format once, copies plain
 * characters and hands each argument with its style to Write(). A number then takes one of three
 * ways: fmt's plain form, a count of significant digits, or a digit pattern that ReadDigits()
 * parses and WriteDigits() applies. Bad placeholders and patterns end in Refuse(), which throws,
 * so no half-filled text is returned.
 */
#include "engine/core/format.h"

#include <fmt/core.h>

#include <cmath>
#include <stdexcept>

#include "engine/core/strings.h"

namespace engine {
namespace {

/// What a format such as "00.0#" asks for.
struct Digits {
  size_t whole = 1;
  size_t leastDecimals = 0;
  size_t mostDecimals = 0;
};

[[noreturn]] void Refuse(std::string_view format) {
  throw std::invalid_argument(fmt::format("bad format \"{}\"", format));
}

Digits ReadDigits(std::string_view format) {
  const size_t count = ParseNumber<size_t>(format.substr(1)).value_or(0);
  if (format.front() == 'D') return {.whole = count};
  if (format.front() == 'F') return {.leastDecimals = count, .mostDecimals = count};
  if (format.find_first_not_of("0#.") != format.npos) Refuse(format);

  // "00.0#" has its point at 2 and the decimals "0#", which gives {2, 1, 2}. Without a point both
  // searches fall back to the length, leaving no decimals.
  const size_t point = std::min(format.find('.'), format.size());
  const std::string_view decimals = format.substr(std::min(point + 1, format.size()));
  return {point, std::min(decimals.find('#'), decimals.size()), decimals.size()};
}

/// Long doubles hold every 64-bit integer exactly. Halves round away from zero.
std::string WriteDigits(long double number, Digits digits) {
  const long double scaled = std::round(std::abs(number) * std::pow(10.L, digits.mostDecimals));
  // The padding supplies leading zeros: 0.05 as "0.##" is scaled to 5, written "005" and becomes
  // "0.05". 1.5 gives "150", loses one zero and becomes "1.5".
  std::string text = fmt::format("{:0{}.0f}", scaled, digits.whole + digits.mostDecimals);
  size_t decimals = digits.mostDecimals;
  for (; decimals > digits.leastDecimals && text.back() == '0'; --decimals) text.pop_back();
  if (decimals > 0) text.insert(text.end() - decimals, '.');
  // The sign returns only if rounding left something: -0.001 as "0.##" is "0", not "-0".
  return number < 0 && scaled > 0 ? "-" + text : text;
}

std::string Write(std::string_view text, std::string_view) { return std::string(text); }

template <class Number>
std::string Write(Number number, std::string_view format) {
  // A float is still a float here, so 0.1f prints as 0.1 and not with the digits that widening to
  // double would show.
  if (format.empty()) return fmt::format("{}", number);
  if (format.front() != 'g') return WriteDigits(number, ReadDigits(format));
  const int significant = ParseNumber<int>(format.substr(1)).value_or(15);
  return fmt::format("{:.{}g}", static_cast<double>(number), significant);
}

}  // namespace

std::string FormatAll(std::string_view format, std::span<const FormatArgument> arguments) {
  std::string text;
  for (size_t at = 0; at < format.size(); ++at) {
    const std::string_view rest = format.substr(at);
    if (rest.starts_with("{{") || rest.starts_with("}}")) {
      text += format[++at];
    } else if (rest.starts_with('{')) {
      const size_t close = rest.find('}');
      if (close == rest.npos) Refuse(format);
      // A colon beyond the closing brace belongs to later text, as in "{0} a:b".
      const size_t colon = std::min(rest.find(':'), close);
      const auto index = ParseNumber<size_t>(rest.substr(1, colon - 1));
      if (!index || *index >= arguments.size()) Refuse(format);

      const std::string_view style = colon < close ? rest.substr(colon + 1, close - colon - 1) : "";
      text += std::visit([&](auto value) { return Write(value, style); }, arguments[*index].value);
      // Stops on the closing brace; the loop's own step passes it.
      at += close;
    } else {
      text += format[at];
    }
  }
  return text;
}

}  // namespace engine
