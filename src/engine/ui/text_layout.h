// Sets styled characters in the glyphs of the font, breaks them into lines and places them. Plain
// values.
#pragma once

#include <span>
#include <vector>

#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"

namespace engine {

struct PlacedGlyph {
  StyledChar styled;  ///< The first character that it shows, with the size it is set in.
  Vec2 pen{0};        ///< On the baseline.
  float advance = 0;  ///< Kerned.
  unsigned glyph = 0;
};

/// At full size; with a `width` above zero, a style that wraps does so there.
Vec2 MeasureText(std::span<const StyledChar> chars, const TextStyle& style, float width);

/// As large as fits into `rect`, and halfway up it. A side of no length sets no limit.
std::vector<PlacedGlyph> LayOutText(std::span<const StyledChar> chars, const TextStyle& style,
                                    const Rect& rect);

}  // namespace engine
