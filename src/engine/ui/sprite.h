// A picture for an Image. Sprites are assets, shared by their users.
//
// Most are recipes: they turn into pixels only when they are drawn, and at the density they are
// drawn at, so they are sharp on any screen and cost nothing where nothing is drawn.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

struct Sprite;

using SpritePtr = std::shared_ptr<const Sprite>;

/// Rows from the top, alpha not premultiplied.
struct Bitmap {
  glm::ivec2 size{0};
  std::vector<Color32> pixels;
};

struct Sprite {
  /// Null when the file is missing or names no size.
  static SpritePtr FromSvg(const std::filesystem::path& file);
  /// A texel to a unit. Null without a texture.
  static SpritePtr FromTexture(TexturePtr texture);

  /// White, and nine-sliced to fit any rectangle. A soft box fades out over the outer `blur` units.
  static SpritePtr RoundedBox(float radius);
  static SpritePtr RoundedOutline(float radius, float thickness);
  static SpritePtr SoftBox(float radius, float blur);

  /// In canvas units.
  Vec2 size{1};
  /// Above zero the sprite is nine-sliced: a rim of this width keeps its size.
  float border = 0;

  // One of the two.
  std::function<Bitmap(glm::ivec2 size)> paint;
  TexturePtr texture;
};

}  // namespace engine
