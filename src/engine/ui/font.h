// The typeface of all text. Process-wide; a weight is opened when it is first asked for, and throws
// a StartError when it is not installed.
#pragma once

#include "engine/ui/atlas.h"
#include "engine/ui/text.h"

namespace engine::Font {

// Lengths are fractions of the size of the text.

inline constexpr float kCapHeight = 0.73f;

struct Glyph {
  Rect area;  ///< From the pen on the baseline.
  Atlas::Region region;
};

float Advance(char32_t code, FontWeight weight);

/// Painted for a text that is `texels` in size, and thickened all round by `outline`.
Glyph GlyphOf(char32_t code, FontWeight weight, float texels, float outline);

}  // namespace engine::Font
