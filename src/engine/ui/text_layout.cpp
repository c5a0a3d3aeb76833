#include "engine/ui/text_layout.h"

#include <limits>
#include <string_view>

#include "engine/ui/font.h"

namespace engine {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::max();
constexpr float kShrinkStep = 0.95f;

using Chars = std::span<const StyledChar>;

struct Line {
  Chars chars;
  float width = 0, size = 0;
};

struct Block {
  std::vector<Line> lines;
  Vec2 size{0};
};

float AdvanceOf(const StyledChar& styled, const TextStyle& style) {
  return Font::Advance(styled.code, style.weight) * styled.size;
}

/// Japanese has no spaces: it breaks anywhere, except before the marks that close a phrase.
bool MayBreakBetween(char32_t before, char32_t after) {
  constexpr char32_t kFirstWide = 0x3000;
  constexpr std::u32string_view kNeverFirst = U" 、。，．！？」』）ーっゃゅょッャュョ";
  if (kNeverFirst.find(after) != kNeverFirst.npos) return false;
  return before == ' ' || before >= kFirstWide || after >= kFirstWide;
}

/// How many of the characters make the next line. A word that is too long stays whole.
size_t LineLength(Chars chars, const TextStyle& style, float limit) {
  size_t lastBreak = 0;
  float width = 0;
  for (size_t i = 0; i < chars.size(); ++i) {
    if (chars[i].code == '\n') return i + 1;
    if (i > 0 && MayBreakBetween(chars[i - 1].code, chars[i].code)) lastBreak = i;
    width += AdvanceOf(chars[i], style);
    if (width > limit && lastBreak > 0 && chars[i].code != ' ') return lastBreak;
  }
  return chars.size();
}

Block BreakLines(Chars chars, const TextStyle& style, float limit) {
  Block block;
  while (!chars.empty()) {
    Line line{chars.first(LineLength(chars, style, style.wraps ? limit : kUnlimited))};
    chars = chars.subspan(line.chars.size());

    const bool wrapped = !chars.empty();
    while (!line.chars.empty() &&
           (line.chars.back().code == '\n' || (wrapped && line.chars.back().code == ' '))) {
      line.chars = line.chars.first(line.chars.size() - 1);
    }
    if (line.chars.empty()) line.size = style.size;
    for (const StyledChar& styled : line.chars) {
      line.width += AdvanceOf(styled, style);
      line.size = std::max(line.size, styled.size);
    }
    block.size = {std::max(block.size.x, line.width), block.size.y + line.size * style.lineHeight};
    block.lines.push_back(line);
  }
  return block;
}

float LimitOf(float length) { return length > 0 ? length : kUnlimited; }

/// The largest factor, up to 1, at which the characters fit.
float FitScale(Chars chars, const TextStyle& style, Vec2 room) {
  for (float scale = 1;; scale *= kShrinkStep) {
    const Block block = BreakLines(chars, style, room.x / scale);
    const float fits = std::min({scale, room.x / block.size.x, room.y / block.size.y});
    // Only wrapping can do better at a smaller size than by shrinking what there is.
    if (!style.wraps || fits >= scale) return fits;
  }
}

}  // namespace

Vec2 MeasureText(Chars chars, const TextStyle& style, float width) {
  return BreakLines(chars, style, LimitOf(width)).size;
}

std::vector<PlacedChar> LayOutText(Chars chars, const TextStyle& style, const Rect& rect) {
  const Vec2 room(LimitOf(rect.width - 2 * style.outlineWidth), LimitOf(rect.height));
  const float scale = FitScale(chars, style, room);
  const Block block = BreakLines(chars, style, room.x / scale);

  // The enumeration runs from the left over the middle to the right.
  const float across = static_cast<float>(style.align) / 2;

  std::vector<PlacedChar> placed;
  float top = rect.Center().y + block.size.y * scale / 2;
  for (const Line& line : block.lines) {
    // The capitals stand in the middle of the line, which is where the eye looks for a label.
    Vec2 pen(rect.x + (rect.width - line.width * scale) * across,
             top - line.size * scale * (style.lineHeight + Font::kCapHeight) / 2);
    for (StyledChar styled : line.chars) {
      styled.size *= scale;
      pen.x += placed.emplace_back(styled, pen, AdvanceOf(styled, style)).advance;
    }
    top -= line.size * scale * style.lineHeight;
  }
  return placed;
}

}  // namespace engine
