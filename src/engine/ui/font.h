// The typeface of all text, and the rules by which it sets its glyphs side by side. Process-wide; a
// weight is opened when it is first asked for, and throws a StartError when it is not installed.
#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/atlas.h"
#include "engine/ui/text.h"

namespace engine::Font {

// Lengths are fractions of the size of the text.

inline constexpr float kCapHeight = 0.73f;

/// One glyph of a run of characters, where the font's own tables put it.
struct ShapedGlyph {
  unsigned index = 0;  ///< In the typeface.
  size_t cluster = 0;  ///< The first of the run's characters that it shows.
  float advance = 0;   ///< With the kerning towards the glyph after it.
  Vec2 offset{0};      ///< From the pen.
};

/// The glyphs of characters of one size, in their order, kerned as the font says. Ligatures stay
/// apart, so that every character keeps a glyph, and with it a colour, of its own. A run that was
/// shaped before is not shaped again.
std::vector<ShapedGlyph> Shape(std::u32string_view run, FontWeight weight);

struct Glyph {
  Rect area;  ///< From the pen on the baseline.
  Atlas::Region region;
};

/// Painted for a text that is `texels` in size, and thickened all round by `outline`.
Glyph GlyphOf(unsigned index, FontWeight weight, float texels, float outline);

}  // namespace engine::Font
