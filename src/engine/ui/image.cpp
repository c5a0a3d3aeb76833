/*
 * Builds an image's mesh: one quad for a plain colour or a whole sprite, up to nine for a sprite
 * with a border. A partial fill is then cut out of the finished triangles, with uvs and colours
 * interpolated, so that the picture is cropped and not squeezed. Sprites without a texture of
 * their own are painted into the atlas at a size chosen from the density.
 */
#include "engine/ui/image.h"

#include <array>
#include <cmath>

#include "engine/ui/atlas.h"

namespace engine {
namespace {

/// What is shown larger than this is glow and rays, which lose nothing by being enlarged. Two of
/// that size still fit side by side, with their margins, into the smallest atlas.
constexpr float kLargestSide = 500;
/// Boxes have no detail to resolve, and coarser texels give their straight edges a full pixel of
/// smoothing.
constexpr float kSliceDensity = 0.6f;

using Triangles = std::vector<GraphicVertex>;

// The whole-numbered size is part of the key, so each size is a painting of its own. It is at
// least one texel each way.
Atlas::Region Painted(const SpritePtr& sprite, Vec2 texels) {
  const glm::ivec2 size = glm::max(glm::ceil(texels), 1.f);
  return Atlas::Find({sprite, size.x, size.y, 0}, [&] { return sprite->paint(size); });
}

/// Rounds up in steps of a sixth of an octave, so that a rectangle that changes size all the time
/// does not paint its sprite anew in every frame.
float Stepped(float texels) { return std::exp2(std::ceil(std::log2(texels) * 6 - 0.5f) / 6); }

Rect Around(Vec2 center, Vec2 size) {
  return Rect::Between(center - size / 2.f, center + size / 2.f);
}

// Leaves `extra` at zero. That loses nothing here, since the cutting is done before a MeshEffect
// sees the mesh.
GraphicVertex Between(const GraphicVertex& a, const GraphicVertex& b, float fraction) {
  return {Lerp(a.position, b.position, fraction), Lerp(a.uv, b.uv, fraction),
          Lerp(a.color, b.color, fraction)};
}

/// The part of the triangles that `normal` points into, from the line through `origin`.
Triangles Cut(const Triangles& triangles, Vec2 origin, Vec2 normal) {
  Triangles kept;
  for (size_t first = 0; first < triangles.size(); first += 3) {
    Triangles outline;
    for (size_t i = 0; i < 3; ++i) {
      const GraphicVertex &from = triangles[first + i], &to = triangles[first + (i + 1) % 3];
      const float a = glm::dot(from.position - origin, normal);
      const float b = glm::dot(to.position - origin, normal);
      if (a >= 0) outline.push_back(from);
      // The edge crosses the line, so the signed distances lie on different sides and their
      // difference is not zero. With a = 3 and b = -1 the new corner lies 3 / 4 of the way along.
      if ((a >= 0) != (b >= 0)) outline.push_back(Between(from, to, a / (a - b)));
    }
    // A cut triangle has no corners left, or three, or four. The fan makes one triangle of three
    // and two of four.
    for (size_t i = 2; i < outline.size(); ++i) {
      kept.insert(kept.end(), {outline[0], outline[i - 1], outline[i]});
    }
  }
  return kept;
}

/// Angles are radians, clockwise from the top; the sweep is half a turn at most.
Triangles Wedge(const Triangles& triangles, Vec2 center, float start, float sweep) {
  // The normal at a right angle to the ray, on its clockwise side: angle 0 gives (1, 0), the right
  // half. The second cut turns the normal of the end ray round, and what passes both cuts is the
  // wedge, which holds only up to half a turn.
  const auto clockwiseOf = [](float angle) { return Vec2(std::cos(angle), -std::sin(angle)); };
  return Cut(Cut(triangles, center, clockwiseOf(start)), center, -clockwiseOf(start + sweep));
}

}  // namespace

void Image::BuildMesh(GraphicMesh& mesh, const Rect& rect, float density) const {
  // An empty rectangle must stop here, because AddTinted divides by its height.
  if (rect.width <= 0 || rect.height <= 0 || _fillAmount == 0) return;

  if (!_sprite) {
    AddTinted(mesh, rect, rect, Atlas::White().from, Atlas::White().to);
  } else if (_sprite->border == 0) {
    AddWhole(mesh, rect, density);
  } else {
    Rect filled = rect;
    if (_fillMethod == FillMethod::Horizontal) {
      // Slicing anew at the filled width keeps the corners on the right end: half of 200 is sliced
      // as a shape 100 wide. The lower limit is twice the border that AddSlices would use at full
      // width, so the corners do not shrink as the fill gets small.
      const float least = std::min({rect.width, rect.height, 2 * _sprite->border});
      filled.width = std::max(rect.width * _fillAmount, least);
    }
    AddSlices(mesh, filled, density);
  }
  if (_fillAmount < 1) CutToFill(mesh, rect);
}

void Image::AddWhole(GraphicMesh& mesh, const Rect& rect, float density) const {
  // A sprite of 100 by 50 in a rectangle of 200 by 200 has the ratios 2 and 4: KeepAspect shows it
  // at 200 by 100, Cover at 400 by 200.
  const Vec2 ratio = rect.Size() / _sprite->size;
  const float least = std::min(ratio.x, ratio.y), most = std::max(ratio.x, ratio.y);
  const Vec2 size = _fit == ImageFit::Stretch      ? rect.Size()
                    : _fit == ImageFit::KeepAspect ? _sprite->size * least
                                                   : _sprite->size * most;

  Atlas::Region region{Vec2(0), Vec2(1)};
  if (_sprite->texture) {
    mesh.texture = _sprite->texture;
  } else {
    // The longer side decides the step, and the other follows in the sprite's own proportions. A
    // side of 100 texels is painted at about 102.
    const float side = std::min(Stepped(std::max(size.x, size.y) * density), kLargestSide);
    region = Painted(_sprite, _sprite->size * side / std::max(_sprite->size.x, _sprite->size.y));
  }

  const Vec2 shown = glm::min(size, rect.Size());
  // Only Cover exceeds the rectangle. For 400 by 200 shown in 200 by 200, a quarter of the
  // region's width is cropped on the left and on the right.
  const Vec2 cropped = (region.to - region.from) * (1.f - shown / size) / 2.f;
  AddTinted(mesh, rect, Around(rect.Center(), shown), region.from + cropped, region.to - cropped);
}

void Image::AddSlices(GraphicMesh& mesh, const Rect& rect, float density) const {
  // Depends on the sprite and the density but not on the rectangle, so boxes of all sizes share
  // one painting.
  const Vec2 texels = glm::ceil(_sprite->size * density * kSliceDensity);
  const Atlas::Region region = Painted(_sprite, texels);
  const Vec2 uvBorder = (region.to - region.from) * _sprite->border / _sprite->size;
  const Vec2 uvMargin = Atlas::TexelSize() * static_cast<float>(Atlas::kMargin);
  const std::array uvs{region.from - uvMargin, region.from + uvBorder, region.to - uvBorder,
                       region.to + uvMargin};

  // In a rectangle too small for two borders the corners shrink: a border of 20 in a height of 30
  // becomes 15.
  const float border = std::min({_sprite->border, rect.width / 2, rect.height / 2});
  // The atlas margin in units, scaled like the corners. With a sprite of 40 units painted 20
  // texels wide, a texel is 2 units. Drawing the margin too leaves room for the smoothing of the
  // outer edge.
  const float margin = Atlas::kMargin * _sprite->size.x / texels.x * border / _sprite->border;
  const std::array edges{rect.Min() - margin, rect.Min() + border, rect.Max() - border,
                         rect.Max() + margin};

  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // The rows of uvs run from the top down, but the edges from the bottom up, hence the
      // reversed index: row 0 lies between edges 2 and 3.
      const Rect area = Rect::Between({edges[column].x, edges[2 - row].y},
                                      {edges[column + 1].x, edges[3 - row].y});
      if (area.width <= 0 || area.height <= 0 || (_hollow && row == 1 && column == 1)) continue;
      AddTinted(mesh, rect, area, {uvs[column].x, uvs[row].y}, {uvs[column + 1].x, uvs[row + 1].y});
    }
  }
}

void Image::AddTinted(GraphicMesh& mesh, const Rect& rect, const Rect& area, Vec2 from,
                      Vec2 to) const {
  // Heights are measured in the whole rectangle, so a gradient runs on from slice to slice. In the
  // margins they fall outside 0 to 1, and ColorAt clamps them.
  mesh.AddQuad(area, from, to, ColorAt((area.Max().y - rect.y) / rect.height),
               ColorAt((area.y - rect.y) / rect.height));
}

void Image::CutToFill(GraphicMesh& mesh, const Rect& rect) const {
  const Triangles whole = std::move(mesh.vertices);
  const Vec2 reached = rect.Min() + rect.Size() * _fillAmount;
  switch (_fillMethod) {
    case FillMethod::Horizontal: mesh.vertices = Cut(whole, reached, {-1, 0}); break;
    case FillMethod::Vertical: mesh.vertices = Cut(whole, reached, {0, -1}); break;
    case FillMethod::Radial180:
      // Starts pointing left; a fill of 0.5 sweeps a quarter turn, to straight up.
      mesh.vertices = Wedge(whole, {rect.Center().x, rect.y}, -kPi / 2, kPi * _fillAmount);
      break;
    case FillMethod::Radial360: {
      // Two equal wedges, since one may not exceed half a turn: a fill of 0.75 is 270 degrees,
      // made of two times 135.
      const float half = kPi * _fillAmount;
      const Triangles second = Wedge(whole, rect.Center(), half, half);
      mesh.vertices = Wedge(whole, rect.Center(), 0, half);
      mesh.vertices.insert(mesh.vertices.end(), second.begin(), second.end());
    }
  }
}

Tween TweenFill(Image& image, float to, float duration) {
  return TweenTo(
      image.GetObject(), [&image] { return image.FillAmount(); },
      [&image](float amount) { image.SetFillAmount(amount); }, to, duration);
}

}  // namespace engine
