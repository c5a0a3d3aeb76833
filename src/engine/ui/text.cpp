/*
 * Turns the tagged string into coloured quads. Parsed reads the tags anew on each call, LayOutText
 * places the glyphs and shrinks them to fit, and BuildMesh runs over that one layout for the
 * shadow, the outline and the fill, added from back to front.
 */
#include "engine/ui/text.h"

#include "engine/core/strings.h"
#include "engine/ui/font.h"
#include "engine/ui/text_layout.h"

namespace engine {
namespace {

// As fractions of the size of the text.
constexpr float kUnderlineDrop = 0.19f;
constexpr float kUnderlineThickness = 0.075f;

}  // namespace

std::string Text::PlainText() const {
  std::u32string codes;
  for (const StyledChar& styled : Parsed()) codes += styled.code;
  return EncodeUtf8(codes);
}

Vec2 Text::PreferredSize() const { return MeasureText(Parsed(), _style, GetRect().Size().x); }

std::vector<StyledChar> Text::Parsed() const {
  return ParseRichText(_text, _style.size, _style.readsTags);
}

void Text::BuildMesh(GraphicMesh& mesh, const Rect& rect, float density) const {
  const std::vector<PlacedGlyph> glyphs = LayOutText(Parsed(), _style, rect);
  const float alpha = GetColor().a;

  // `colorAt` takes a character and a height in it, from the baseline to the top of a capital.
  const auto addLayer = [&](Vec2 offset, float outline, auto colorAt) {
    for (const auto& [styled, pen, advance, glyph] : glyphs) {
      const Vec2 origin = pen + offset;
      // Each character draws its own piece, as wide as its advance, so neighbouring pieces join
      // into one line. This comes before the test for a space, which is underlined but has no
      // glyph to draw.
      if (styled.underlined) {
        const Rect rule{origin.x, origin.y - kUnderlineDrop * styled.size, advance,
                        kUnderlineThickness * styled.size};
        const Color color = colorAt(styled, 0);
        mesh.AddQuad(rule, Atlas::White().from, Atlas::White().to, color, color);
      }
      if (styled.code == ' ') continue;
      const auto [area, region] =
          Font::GlyphOf(glyph, _style.weight, styled.size * density, outline / _style.size);
      mesh.AddQuad(
          Rect::Between(origin + area.Min() * styled.size, origin + area.Max() * styled.size),
          region.from, region.to, colorAt(styled, area.Max().y / Font::kCapHeight),
          colorAt(styled, area.y / Font::kCapHeight));
    }
  };
  // Ignores the character, so colour tags do not reach the shadow or the outline.
  const auto flat = [alpha](Color color) {
    return [=](const StyledChar&, float) { return color.WithAlpha(color.a * alpha); };
  };

  const float outline = _style.outlineWidth;
  // Takes the outline's width too, so the shadow has the shape of the outlined text.
  if (_style.shadowColor.a > 0) addLayer(_style.shadowOffset, outline, flat(_style.shadowColor));
  if (outline > 0) addLayer({}, outline, flat(_style.outlineColor));
  addLayer({}, 0, [&](const StyledChar& styled, float height) {
    return styled.color ? styled.color->WithAlpha(styled.color->a * alpha) : ColorAt(height);
  });
}

}  // namespace engine
