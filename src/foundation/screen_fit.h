// Two components that fit the interface to the screen when they are created.
#pragma once

#include "engine/ui/rect_transform.h"
#include "foundation/globals.h"

namespace pellow {

/// Pulls the chosen edges of a rectangle in to the safe area.
class SafeAreaBounds : public Component {
 public:
  // Wired by the template.
  Ref<engine::RectTransform> RectTransform;  ///< Its own when empty.
  bool _top = true, _bottom = false, _left = false, _right = false;

 private:
  void OnCreate() override;
};

/// Makes the canvas on its object match the height of a screen that is wider than the design.
class WideScreenResize : public Component {
 public:
  static constexpr float WideScreenJudgeRate =
      GlobalParameter::ScreenSize.y / GlobalParameter::ScreenSize.x;

 private:
  void OnCreate() override;
};

}  // namespace pellow
