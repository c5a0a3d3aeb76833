// The surface the game is drawn on, in pixels from its bottom left corner. The host sizes it.
//
// Its proportions are fixed at start-up; a resized window only changes how many pixels it has.
#pragma once

#include "engine/core/math.h"

namespace engine {

class Screen {
 public:
  static int Width() { return _size.x; }
  static int Height() { return _size.y; }
  static Vec2 Size() { return _size; }

  /// The part that no notch or rounded corner hides: in a window, all of it.
  static Rect SafeArea() { return Rect::Between(Vec2(0), Size()); }

  static void SetSize(glm::ivec2 size) { _size = size; }

 private:
  static inline glm::ivec2 _size{540, 960};
};

}  // namespace engine
