/*
 * Turns the screen's size and safe area into layout settings once, on creation, so a later change
 * of either is not followed here.
 */
#include "foundation/screen_fit.h"

#include "engine/core/screen.h"
#include "engine/ui/canvas.h"

namespace pellow {

void SafeAreaBounds::OnCreate() {
  if (!RectTransform) RectTransform = engine::RectTransform::Of(GetObject());
  const Vec2 min = Screen::SafeArea().Min() / Screen::Size();
  const Vec2 max = Screen::SafeArea().Max() / Screen::Size();
  // Anchors are fractions of the parent, so an edge that is not chosen stays at 0 or 1.
  RectTransform->SetAnchors({_left ? min.x : 0, _bottom ? min.y : 0},
                            {_right ? max.x : 1, _top ? max.y : 1});
}

void WideScreenResize::OnCreate() {
  auto* canvas = GetObject().Find<Canvas>();
  if (!canvas) return SetEnabled(false);
  const bool isWide = Screen::Size().y / Screen::Size().x < WideScreenJudgeRate;
  canvas->SetMatchWidthOrHeight(isWide ? 1 : 0);
}

}  // namespace pellow
