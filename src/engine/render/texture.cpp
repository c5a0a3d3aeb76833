/*
 * Keeps pictures in main memory: PaintTexture() stores one RGBA colour per pixel as a function
 * gives it, and Sample() reads a colour back by blending four neighbouring texels.
 */
#include "engine/render/texture.h"

#include <cmath>
#include <cstring>

namespace engine {

Color Texture::Sample(Vec2 uv) const {
  // A texture that is filled through patches has no pixels here and comes out clear too.
  if (pixels.empty()) return kTransparent;

  const auto within = [this](int index, int count) {
    // The second remainder lifts negative indices: of 4 texels, -1 means texel 3 when repeating,
    // and texel 0 when clamped.
    return repeats ? (index % count + count) % count : std::clamp(index, 0, count - 1);
  };
  const auto texel = [&](int x, int y) -> Color {
    const size_t index = within(y, height) * width + within(x, width);
    if (format == PixelFormat::Alpha) return kWhite.WithAlpha(pixels[index] / 255.f);
    const uint8_t* bytes = &pixels[index * 4];
    return Color32{bytes[0], bytes[1], bytes[2], bytes[3]}.ToColor();
  };

  // Texel centres lie at half steps: at width 4, a u of 0.5 gives x = 1.5, an even blend of texels
  // 1 and 2.
  const float x = uv.x * width - 0.5f, y = uv.y * height - 0.5f;
  const int left = std::floor(x), top = std::floor(y);
  return Lerp(Lerp(texel(left, top), texel(left + 1, top), x - left),
              Lerp(texel(left, top + 1), texel(left + 1, top + 1), x - left), y - top);
}

std::shared_ptr<Texture> PaintTexture(int width, int height,
                                      const std::function<Color(Vec2 uv)>& paint) {
  auto texture = std::make_shared<Texture>(Texture{.width = width, .height = height});
  texture->pixels.resize(width * height * sizeof(Color32));
  uint8_t* next = texture->pixels.data();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x, next += sizeof(Color32)) {
      const Color32 color = Color32::From(paint({(x + 0.5f) / width, (y + 0.5f) / height}));
      std::memcpy(next, &color, sizeof color);
    }
  }
  return texture;
}

}  // namespace engine
