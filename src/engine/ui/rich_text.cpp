/*
 * Turns UTF-8 text into one StyledChar for each code point that is not part of a tag.
 * ParseRichText cuts out what may be a tag and hands it to OpenTags, whose stacks then give the
 * next characters their size and colour.
 */
#include "engine/ui/rich_text.h"

#include "engine/core/strings.h"

namespace engine {
namespace {

struct OpenTags {
  std::vector<float> sizes;
  std::vector<Color> colors;
  int underlines = 0;

  /// Takes what stands between the angle brackets, and answers whether it is a tag.
  bool Apply(std::string_view tag) {
    if (tag.starts_with("size=")) {
      const float size = ParseNumber<float>(tag.substr(5)).value_or(0);
      // Phrased so that NaN fails too, like a number that does not parse and counts as 0.
      if (!(size > 0 && size < 1000)) return false;
      sizes.push_back(size);
    } else if (tag.starts_with("color=")) {
      const auto color = ParseColor(tag.substr(6));
      if (!color) return false;
      colors.push_back(*color);
    } else if (tag == "u") {
      ++underlines;
    } else if (tag == "/size") {
      // With nothing open it still counts as a tag, and so vanishes from the text.
      if (!sizes.empty()) sizes.pop_back();
    } else if (tag == "/color") {
      if (!colors.empty()) colors.pop_back();
    } else if (tag == "/u") {
      if (underlines > 0) --underlines;
    } else {
      return false;
    }
    return true;
  }
};

}  // namespace

std::vector<StyledChar> ParseRichText(std::string_view text, float size, bool readsTags) {
  const std::u32string codes = DecodeUtf8(text);
  std::vector<StyledChar> chars;
  OpenTags open;
  for (size_t i = 0; i < codes.size(); ++i) {
    const size_t end = readsTags && codes[i] == '<' ? codes.find('>', i) : codes.npos;
    // When this fails, only the '<' becomes text and the scan goes on right behind it, so "<<u>"
    // gives a '<' and then a tag.
    if (end != codes.npos && open.Apply(EncodeUtf8(codes.substr(i + 1, end - i - 1)))) {
      i = end;
      continue;
    }
    StyledChar& styled = chars.emplace_back(codes[i], size);
    if (!open.sizes.empty()) styled.size = open.sizes.back();
    if (!open.colors.empty()) styled.color = open.colors.back();
    styled.underlined = open.underlines > 0;
  }
  return chars;
}

}  // namespace engine
