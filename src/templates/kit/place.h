// Where a piece goes in its parent. The position is always that of the piece's centre, from the
// named point of the parent: TopRight({-76, -76}). Buttons and badges bring a size of their own.
#pragma once

#include <string>

#include "engine/ui/rect_transform.h"
#include "engine/ui/stack_layout.h"
#include "foundation/prelude.h"

namespace pellow::templates {

struct Place {
  Vec2 anchorMin{0.5f}, anchorMax{0.5f};
  Vec2 position{0};
  Vec2 sizeDelta{0};

  /// The same place, of `size` unless it has one already.
  Place OrSized(Vec2 size) const;
};

inline Place At(Vec2 anchor, Vec2 at, Vec2 size) { return {anchor, anchor, at, size}; }

inline Place Center(Vec2 at = {}, Vec2 size = {}) { return At({0.5f, 0.5f}, at, size); }
inline Place Top(Vec2 at, Vec2 size = {}) { return At({0.5f, 1}, at, size); }
inline Place Bottom(Vec2 at, Vec2 size = {}) { return At({0.5f, 0}, at, size); }
inline Place Left(Vec2 at, Vec2 size = {}) { return At({0, 0.5f}, at, size); }
inline Place Right(Vec2 at, Vec2 size = {}) { return At({1, 0.5f}, at, size); }
inline Place TopLeft(Vec2 at, Vec2 size = {}) { return At({0, 1}, at, size); }
inline Place TopRight(Vec2 at, Vec2 size = {}) { return At({1, 1}, at, size); }
inline Place BottomLeft(Vec2 at, Vec2 size = {}) { return At({0, 0}, at, size); }
inline Place BottomRight(Vec2 at, Vec2 size = {}) { return At({1, 0}, at, size); }

/// All of the parent, less a margin on each side; a negative one reaches beyond it.
inline Place Stretch(float left, float top, float right, float bottom) {
  return {Vec2(0), Vec2(1), Vec2(left - right, bottom - top) / 2.f,
          -Vec2(left + right, top + bottom)};
}
inline Place Stretch(float margin = 0) { return Stretch(margin, margin, margin, margin); }

/// As wide as the parent less a margin on each side, `y` from its middle, its top or its bottom.
inline Place Band(float y, float height, float margin = 0) {
  return {{0, 0.5f}, {1, 0.5f}, {0, y}, {-2 * margin, height}};
}
inline Place TopBand(float y, float height, float margin = 0) {
  return {{0, 1}, {1, 1}, {0, y}, {-2 * margin, height}};
}
inline Place BottomBand(float y, float height, float margin = 0) {
  return {{0, 0}, {1, 0}, {0, y}, {-2 * margin, height}};
}

/// Gives an object that exists, such as a template's root, its rectangle.
RectTransform& Put(Object& object, const Place& place);

/// A bare rectangle, to group pieces or to carry a component.
Object& Node(Object& parent, std::string name, const Place& place = Stretch());

/// Nodes that line their active children up, centred.
Object& Column(Object& parent, std::string name, float spacing, const Place& place = Stretch());
Object& Row(Object& parent, std::string name, float spacing, const Place& place = Stretch());

}  // namespace pellow::templates
