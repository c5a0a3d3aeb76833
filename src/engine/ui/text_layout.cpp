#include "engine/ui/text_layout.h"

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

#include "engine/ui/font.h"

namespace engine {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::max();
constexpr float kShrinkStep = 0.95f;

using Chars = std::span<const StyledChar>;

/// The characters and their glyphs, shaped once for all the sizes that are tried.
struct Typeset {
  Chars chars;
  /// Of each character at its full size: the glyphs of its cluster, kerned, and nothing for the
  /// characters after the first of a cluster.
  std::vector<float> advances;
  /// Their clusters count in `chars`, and rise.
  std::vector<Font::ShapedGlyph> glyphs;
};

/// A run ends where the size changes, and at a new line. It goes on over the places where a line
/// may wrap, a space or a wide character, since the font kerns neither of them.
Typeset Shape(Chars chars, const TextStyle& style) {
  Typeset set{chars, std::vector<float>(chars.size()), {}};
  std::u32string run;
  for (size_t begin = 0; begin < chars.size();) {
    size_t end = begin;
    run.clear();
    while (end < chars.size() && chars[end].code != '\n' && chars[end].size == chars[begin].size) {
      run += chars[end++].code;
    }
    for (Font::ShapedGlyph glyph : Font::Shape(run, style.weight)) {
      glyph.cluster += begin;
      set.advances[glyph.cluster] += glyph.advance * chars[glyph.cluster].size;
      set.glyphs.push_back(glyph);
    }
    begin = std::max(end, begin + 1);
  }
  return set;
}

struct Line {
  size_t begin = 0, end = 0;
  float width = 0, size = 0;
};

struct Block {
  std::vector<Line> lines;
  Vec2 size{0};
};

/// Japanese has no spaces: it breaks anywhere, except before the marks that close a phrase.
bool MayBreakBetween(char32_t before, char32_t after) {
  constexpr char32_t kFirstWide = 0x3000;
  constexpr std::u32string_view kNeverFirst = U" 、。，．！？」』）ーっゃゅょッャュョ";
  if (kNeverFirst.find(after) != kNeverFirst.npos) return false;
  return before == ' ' || before >= kFirstWide || after >= kFirstWide;
}

/// Where the line that starts at `begin` ends, with what follows it. A word that is too long stays
/// whole.
size_t LineEnd(const Typeset& set, size_t begin, float limit) {
  const Chars chars = set.chars;
  size_t lastBreak = begin;
  float width = 0;
  for (size_t i = begin; i < chars.size(); ++i) {
    if (chars[i].code == '\n') return i + 1;
    if (i > begin && MayBreakBetween(chars[i - 1].code, chars[i].code)) lastBreak = i;
    width += set.advances[i];
    if (width > limit && lastBreak > begin && chars[i].code != ' ') return lastBreak;
  }
  return chars.size();
}

Block BreakLines(const Typeset& set, const TextStyle& style, float limit) {
  const Chars chars = set.chars;
  Block block;
  for (size_t begin = 0; begin < chars.size();) {
    const size_t next = LineEnd(set, begin, style.wraps ? limit : kUnlimited);
    Line line{begin, next};
    const bool wrapped = next < chars.size();
    while (line.end > line.begin &&
           (chars[line.end - 1].code == '\n' || (wrapped && chars[line.end - 1].code == ' '))) {
      --line.end;
    }
    if (line.end == line.begin) line.size = style.size;
    for (size_t i = line.begin; i < line.end; ++i) {
      line.width += set.advances[i];
      line.size = std::max(line.size, chars[i].size);
    }
    block.size = {std::max(block.size.x, line.width), block.size.y + line.size * style.lineHeight};
    block.lines.push_back(line);
    begin = next;
  }
  return block;
}

float LimitOf(float length) { return length > 0 ? length : kUnlimited; }

/// The largest factor, up to 1, at which the characters fit.
float FitScale(const Typeset& set, const TextStyle& style, Vec2 room) {
  for (float scale = 1;; scale *= kShrinkStep) {
    const Block block = BreakLines(set, style, room.x / scale);
    const float fits = std::min({scale, room.x / block.size.x, room.y / block.size.y});
    // Only wrapping can do better at a smaller size than by shrinking what there is.
    if (!style.wraps || fits >= scale) return fits;
  }
}

}  // namespace

Vec2 MeasureText(Chars chars, const TextStyle& style, float width) {
  return BreakLines(Shape(chars, style), style, LimitOf(width)).size;
}

std::vector<PlacedGlyph> LayOutText(Chars chars, const TextStyle& style, const Rect& rect) {
  const Typeset set = Shape(chars, style);
  const Vec2 room(LimitOf(rect.width - 2 * style.outlineWidth), LimitOf(rect.height));
  const float scale = FitScale(set, style, room);
  const Block block = BreakLines(set, style, room.x / scale);

  // The enumeration runs from the left over the middle to the right.
  const float across = static_cast<float>(style.align) / 2;

  std::vector<PlacedGlyph> placed;
  float top = rect.Center().y + block.size.y * scale / 2;
  for (const Line& line : block.lines) {
    // The capitals stand in the middle of the line, which is where the eye looks for a label.
    Vec2 pen(rect.x + (rect.width - line.width * scale) * across,
             top - line.size * scale * (style.lineHeight + Font::kCapHeight) / 2);
    auto glyph = std::ranges::lower_bound(set.glyphs, line.begin, {}, &Font::ShapedGlyph::cluster);
    for (; glyph != set.glyphs.end() && glyph->cluster < line.end; ++glyph) {
      StyledChar styled = chars[glyph->cluster];
      styled.size *= scale;
      placed.push_back(
          {styled, pen + glyph->offset * styled.size, glyph->advance * styled.size, glyph->index});
      pen.x += placed.back().advance;
    }
    top -= line.size * scale * style.lineHeight;
  }
  return placed;
}

}  // namespace engine
