// Paints a background: a soft wash first, and crisp shapes over it.
//
// Places are given on a sheet of 540 x 960 from its top left. A picture of other proportions shows
// the middle of the sheet.
#pragma once

#include <functional>
#include <memory>

#include "engine/render/texture.h"
#include "foundation/prelude.h"

namespace pellow::templates {

inline constexpr Vec2 kSheet{540, 960};

class Painter {
 public:
  explicit Painter(glm::ivec2 pixels);

  /// Covers the sheet with colours that change slowly; they are worked out only every few pixels.
  void Wash(const std::function<Color(Vec2 point)>& color);

  /// A line with round ends, whose radius goes from the one to the other.
  void Stroke(Vec2 from, Vec2 to, Vec2 radii, Color color);
  void Disc(Vec2 center, float radius, Color color) { Stroke(center, center, Vec2(radius), color); }
  void Ring(Vec2 center, float radius, float thickness, Color color);
  /// Everything below a skyline, shading from `top` to `bottom` at the foot of the sheet.
  void Land(const std::function<float(float x)>& skyline, Color top, Color bottom);

  const std::shared_ptr<Texture>& Picture() const { return _picture; }

 private:
  /// Paints where `distance` is below zero, within the two corners.
  template <class Distance>
  void Fill(Vec2 min, Vec2 max, Color color, Distance distance);
  void Blend(int x, int y, Color color, float coverage);
  Vec2 ToSheet(Vec2 pixel) const { return (pixel - _origin) / _scale; }

  std::shared_ptr<Texture> _picture;
  float _scale;  ///< Pixels to a unit of the sheet.
  Vec2 _origin;  ///< The sheet's corner, in pixels.
};

}  // namespace pellow::templates
