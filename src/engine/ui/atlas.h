// The one texture that holds the sprites and glyphs in use, so that a canvas is few draw calls.
// Process-wide. It fills up as things are first drawn, and starts over when it is full.
#pragma once

#include <functional>
#include <memory>
#include <tuple>

#include "engine/render/texture.h"
#include "engine/ui/sprite.h"

namespace engine::Atlas {

/// The clear texels around each picture. A quad that takes them in has smooth edges.
inline constexpr int kMargin = 2;

/// What a picture shows, which stays alive while the picture does, and which of its renderings.
using Key = std::tuple<std::shared_ptr<const void>, int, int, int>;

/// Texture coordinates of the top left and the bottom right corner, without the margin.
struct Region {
  Vec2 from{0}, to{0};
};

/// Calls `paint` the first time. A picture for which there is no room is clear until MakeRoom().
Region Find(const Key& key, const std::function<Bitmap()>& paint);
/// A spot of plain white.
Region White();

TexturePtr GetTexture();
/// In texture coordinates.
Vec2 TexelSize();

bool IsFull();
/// Drops every picture. With `mustGrow`, or while it is still small, it also doubles.
void MakeRoom(bool mustGrow);
/// Changes whenever the regions that were handed out stop being good.
int Generation();

}  // namespace engine::Atlas
