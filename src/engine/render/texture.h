// A picture in memory, shared by whoever draws with it. The backend keeps a copy of its own for as
// long as the texture lives.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

/// The value is the number of bytes in a pixel.
enum class PixelFormat {
  Alpha = 1,  ///< White, with this coverage: glyphs and masks.
  Rgba = 4,   ///< sRGB, alpha not premultiplied.
};

/// New pixels for a part of a texture, in that texture's format.
struct TexturePatch {
  glm::ivec2 corner, size;
  std::vector<uint8_t> pixels;
};

/// Rows run from the top, without padding, and so does v: (0, 0) is the top left corner.
struct Texture {
  int width = 0, height = 0;
  PixelFormat format = PixelFormat::Rgba;
  std::vector<uint8_t> pixels;
  bool repeats = false;
  bool mipmapped = false;  ///< For a picture that is drawn at less than half its size.
  uint32_t revision = 0;   ///< Whoever changes the pixels or the size adds one.
  /// For a large texture that is filled bit by bit and has no `pixels`: the backend takes these
  /// away, so that the picture is in memory only once.
  mutable std::vector<TexturePatch> patches;

  /// The filtered colour at `uv`.
  Color Sample(Vec2 uv) const;
};

using TexturePtr = std::shared_ptr<const Texture>;

/// An RGBA texture in which each pixel has the colour that `paint` gives for its centre.
std::shared_ptr<Texture> PaintTexture(int width, int height,
                                      const std::function<Color(Vec2 uv)>& paint);

}  // namespace engine
