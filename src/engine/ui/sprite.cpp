/*
 * Builds sprites as a size, a border and either a texture or a function that paints at a requested
 * pixel size. An SVG is read and measured at once but rasterised only by that function. The boxes
 * are painted texel by texel from a signed distance to their edge, and SpriteOf keeps one sprite
 * for each shape.
 */
#include "engine/ui/sprite.h"

#include <SDL_image.h>

#include <map>

#include "engine/core/held.h"
#include "engine/core/strings.h"
#include "engine/io/files.h"

namespace engine {
namespace {

/// The first attribute of that name, which is the root element's.
std::optional<float> NumberAttribute(std::string_view svg, const std::string& name) {
  // The leading space keeps "width" from matching inside "stroke-width".
  const std::string opening = " " + name + "=\"";
  const size_t start = svg.find(opening);
  if (start == svg.npos) return std::nullopt;
  svg.remove_prefix(start + opening.size());
  return ParseNumber<float>(svg.substr(0, svg.find('"')));
}

Bitmap Rasterise(const std::string& svg, glm::ivec2 size) {
  SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  const Held<SDL_Surface, SDL_FreeSurface> surface(IMG_LoadSizedSVG_RW(source, size.x, size.y));
  // The loader leaves its source open. The source reads straight from `svg`, which therefore has
  // to live until here.
  SDL_RWclose(source);
  if (!surface) return {};

  // Sized by the surface rather than by the request, so the buffer fits what is converted into it.
  Bitmap bitmap{{surface->w, surface->h}, std::vector<Color32>(surface->w * surface->h)};
  SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                    surface->pitch, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                    surface->w * static_cast<int>(sizeof(Color32)));
  return bitmap;
}

/// A rounded box whose edge fades over `blur`, and which with a `thickness` is only a rim.
struct BoxShape {
  float radius = 0, thickness = 0, blur = 0;

  auto operator<=>(const BoxShape&) const = default;

  // Holds the whole corner or rim, half the blur and one spare unit. A radius of 10 gives a border
  // of 11 and a side of 24, which leaves 2 units in the middle to stretch.
  float Border() const { return std::max(radius, thickness) + blur / 2 + 1; }
  float Side() const { return 2 * Border() + 2; }

  float Coverage(Vec2 fromCenter, float texel) const {
    // Measured from the box left when the radius is taken off each side; subtracting the radius
    // again below rounds the corners. The distance is negative inside.
    const Vec2 beyond = glm::abs(fromCenter) - (Side() / 2 - blur / 2 - radius);
    const float distance =
        glm::length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f) - radius;
    if (blur > 0) return 1 - glm::smoothstep(-blur / 2, blur / 2, distance);
    // A ramp one texel wide across the edge: a texel centred on the edge gets 0.5, and one half a
    // texel further in gets 1. The rim's inner edge, at -thickness, mirrors it.
    const float inside = Clamp01(0.5f - distance / texel);
    return thickness > 0 ? inside * Clamp01(0.5f + (distance + thickness) / texel) : inside;
  }

  Bitmap Paint(glm::ivec2 size) const {
    Bitmap bitmap{size, {}};
    const float texel = Side() / static_cast<float>(size.x);
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) {
        const float coverage = Coverage((Vec2(x, y) + 0.5f) * texel - Side() / 2, texel);
        bitmap.pixels.push_back({255, 255, 255, static_cast<uint8_t>(coverage * 255 + 0.5f)});
      }
    }
    return bitmap;
  }
};

SpritePtr SpriteOf(BoxShape shape) {
  static std::map<BoxShape, SpritePtr> made;
  // A reference into the map, so the sprite made below stays there for later calls with an equal
  // shape.
  SpritePtr& sprite = made[shape];
  if (!sprite) {
    sprite = std::make_shared<Sprite>(Vec2(shape.Side()), shape.Border(),
                                      [shape](glm::ivec2 size) { return shape.Paint(size); });
  }
  return sprite;
}

}  // namespace

SpritePtr Sprite::FromSvg(const std::filesystem::path& file) {
  const std::string svg = ReadFile(file).value_or("");
  const Vec2 size(NumberAttribute(svg, "width").value_or(0),
                  NumberAttribute(svg, "height").value_or(0));
  // A missing file ends here too, as it yields no attributes.
  if (size.x <= 0 || size.y <= 0) return nullptr;
  return std::make_shared<Sprite>(size, 0.f,
                                  [svg](glm::ivec2 pixels) { return Rasterise(svg, pixels); });
}

SpritePtr Sprite::FromTexture(TexturePtr texture) {
  if (!texture) return nullptr;
  return std::make_shared<Sprite>(Vec2(texture->width, texture->height), 0.f, nullptr, texture);
}

SpritePtr Sprite::RoundedBox(float radius) { return SpriteOf({.radius = radius}); }

SpritePtr Sprite::RoundedOutline(float radius, float thickness) {
  return SpriteOf({.radius = radius, .thickness = thickness});
}

SpritePtr Sprite::SoftBox(float radius, float blur) {
  // The radius is at least half the blur so that the border holds the whole fade. Radius 4 with
  // blur 20 becomes 10, and the border of 21 covers the outer 20 units.
  return SpriteOf({.radius = std::max(radius, blur / 2), .blur = blur});
}

}  // namespace engine
