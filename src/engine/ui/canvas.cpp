/*
 * Sizes and scales each canvas so that it covers the screen whatever its parent's scale, and lists
 * the live ones by depth.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/core/screen.h"

namespace engine {

void Canvas::SetMatchWidthOrHeight(float match) {
  _match = match;
  Fit();
}

float Canvas::ScaleFactor() const {
  const Vec2 ratio = Screen::Size() / kReferenceSize;
  // A weighted geometric mean: with ratios 2 and 1, a match of 0 gives 2, 0.5 gives about 1.41 and
  // 1 gives 1.
  return std::pow(ratio.x, 1 - _match) * std::pow(ratio.y, _match);
}

Vec2 Canvas::Size() const { return Screen::Size() / ScaleFactor(); }

std::vector<Canvas*> Canvas::InOrder() {
  std::vector<Canvas*> canvases;
  ForEach([&](Canvas& canvas) {
    if (canvas.IsLive()) canvases.push_back(&canvas);
  });
  // Stable, so canvases of equal order keep their roster order.
  std::ranges::stable_sort(canvases, {}, &Canvas::SortOrder);
  return canvases;
}

void Canvas::FitAll() {
  ForEach([](Canvas& canvas) { canvas.Fit(); });
}

void Canvas::Fit() {
  Object& object = GetObject();
  const Vec3 inherited = object.Parent()->Scale();
  // The division below needs a scale without zeros; until then the canvas keeps its last fit.
  if (inherited.x * inherited.y * inherited.z == 0) return;

  RectTransform::Of(object).SetSize(Size());
  object.SetLocalScale(ScaleFactor() / inherited);
  object.SetPosition({Screen::Size() / 2.f, 0});
}

Tween TweenAlpha(CanvasGroup& group, float to, float duration) {
  return TweenField(group.GetObject(), group.Alpha, to, duration);
}

}  // namespace engine
