/*
 * Turns colour codes into colours and colours into bytes. ParseColor sends a code that starts with
 * # to the digit parser and looks up anything else by name, ignoring case, so hex digits without
 * the # are not recognised. What cannot be read gives an empty result.
 */
#include "engine/core/color.h"

#include <array>
#include <charconv>

#include "engine/core/math.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

struct NamedColor {
  std::string_view name;
  uint32_t rgb;
};

constexpr NamedColor kNamedColors[] = {
    {"aqua", 0x00FFFF},    {"black", 0x000000},    {"blue", 0x0000FF},      {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF},    {"darkblue", 0x0000A0}, {"fuchsia", 0xFF00FF},   {"gray", 0x808080},
    {"green", 0x008000},   {"grey", 0x808080},     {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},
    {"magenta", 0xFF00FF}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xFFA500},  {"purple", 0x800080},   {"red", 0xFF0000},       {"silver", 0xC0C0C0},
    {"teal", 0x008080},    {"white", 0xFFFFFF},    {"yellow", 0xFFFF00},
};

std::optional<Color> ParseDigits(std::string_view digits) {
  const size_t count = digits.size();
  if (count != 3 && count != 4 && count != 6 && count != 8) return std::nullopt;

  // Codes of 3 or 4 digits use one per channel, so f gives 15/15 = 1; the longer ones use two, so
  // 80 gives 128/255.
  const size_t width = count > 4 ? 2 : 1;
  // Alpha stays at 1 when the code has only three channels.
  std::array<float, 4> channels{1, 1, 1, 1};
  for (size_t i = 0; i < count / width; ++i) {
    const char* first = digits.data() + i * width;
    unsigned value = 0;
    // Parsing stops at the first bad character, so a pair such as 1g is refused rather than read
    // as 1.
    if (std::from_chars(first, first + width, value, 16).ptr != first + width) return std::nullopt;
    channels[i] = value / (width == 2 ? 255.f : 15.f);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

Color32 Color32::From(Color color) {
  // Adding 0.5 before the cast rounds to nearest: 0.5 gives 127.5, then 128.
  const auto toByte = [](float value) { return static_cast<uint8_t>(Clamp01(value) * 255 + 0.5f); };
  return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

std::optional<Color> ParseColor(std::string_view code) {
  if (code.starts_with('#')) return ParseDigits(code.substr(1));

  const std::string lowered = ToLower(code);
  for (const auto& [name, rgb] : kNamedColors) {
    if (name == lowered) return Color::Hex(rgb);
  }
  return std::nullopt;
}

}  // namespace engine
