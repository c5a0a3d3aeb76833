/*
 * Derives a local rectangle from anchors, pivot and size delta, and keeps the object's position
 * tied to its parent's rectangle. The setters for anchors, pivot and size store their input and
 * end in Refresh, which recomputes from the parent's _rect and goes down to the children when the
 * result has changed. The anchored position is not stored: it is the local position less the
 * cached _anchorPoint, so whenever that point moves, Refresh has to move the object too.
 */
#include "engine/ui/rect_transform.h"

#include <limits>

namespace engine {

RectTransform& RectTransform::Of(Object& object) {
  if (auto* rect = object.Find<RectTransform>()) return *rect;
  auto& rect = object.Add<RectTransform>();
  rect.Refresh();
  return rect;
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  _anchorMin = min;
  _anchorMax = max;
  Refresh();
}

void RectTransform::SetPivot(Vec2 pivot) {
  _pivot = pivot;
  Refresh();
}

Vec2 RectTransform::AnchoredPosition() const {
  return Vec2(GetObject().LocalPosition()) - _anchorPoint;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  GetObject().SetLocalPosition({_anchorPoint + position, GetObject().LocalPosition().z});
}

void RectTransform::SetSizeDelta(Vec2 delta) {
  _sizeDelta = delta;
  Refresh();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  SetSizeDelta(max - min);
  // Uses the size delta just stored. Offsets of -10 and 30 with a pivot of 0.5 give a delta of 40
  // and an anchored position of 10.
  SetAnchoredPosition(min + _sizeDelta * _pivot);
}

void RectTransform::SetSize(Vec2 size) {
  // Size() less the delta is the span of the anchors. For a span of 200, a size of 150 takes a
  // delta of -50.
  if (size != Size()) SetSizeDelta(size - (Size() - _sizeDelta));
}

Rect RectTransform::ScreenRect() const {
  Vec2 min(std::numeric_limits<float>::max()), max = -min;
  // All four corners count, since under a rotation or a negative scale any of them can be the
  // outermost.
  for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
    const Vec2 point = LocalToScreen(_rect.Min() + corner * _rect.Size());
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  return Rect::Between(min, max);
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
  // Scaled to nothing, every point would map onto the pivot.
  const Vec3 scale = GetObject().Scale();
  return scale.x * scale.y * _rect.width * _rect.height != 0 &&
         _rect.Contains(ScreenToLocal(screenPoint));
}

void RectTransform::OnParentChanged(bool keptWorldPlacement) {
  // Read before Refresh, which may move the object to keep its anchored position. When the world
  // placement was kept, the local position is put back, and the anchored position changes instead.
  const Vec3 position = GetObject().LocalPosition();
  Refresh();
  if (keptWorldPlacement) GetObject().SetLocalPosition(position);
}

void RectTransform::Refresh() {
  const Object& object = GetObject();
  const auto* parent = object.Parent()->Find<RectTransform>();
  const Rect frame = parent ? parent->_rect : Rect{};

  const Vec2 anchorPoint = frame.Min() + frame.Size() * glm::mix(_anchorMin, _anchorMax, _pivot);
  if (anchorPoint != _anchorPoint) {
    // Has to be read while _anchorPoint is still the old one. A local x of 110 at anchor point 100
    // is 10, so when the point moves to 150 the object goes to 160.
    const Vec2 position = AnchoredPosition();
    _anchorPoint = anchorPoint;
    SetAnchoredPosition(position);
  }

  const Vec2 size = frame.Size() * (_anchorMax - _anchorMin) + _sizeDelta;
  // Puts the pivot at the local origin: a width of 200 with a pivot of 0.25 runs from -50 to 150.
  const Rect rect{-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
  // Stores the new rectangle and compares the old one. The children take only _rect from here, so
  // an unchanged one ends the descent.
  if (rect == std::exchange(_rect, rect)) return;
  for (size_t i = 0; i < object.ChildCount(); ++i) {
    if (auto* child = object.Child(i).Find<RectTransform>()) child->Refresh();
  }
}

Tween TweenAnchoredPosition(RectTransform& rect, Vec2 to, float duration) {
  return TweenTo(
      rect.GetObject(), [&rect] { return rect.AnchoredPosition(); },
      [&rect](Vec2 position) { rect.SetAnchoredPosition(position); }, to, duration);
}

Tween TweenAnchoredPosition(RectTransform& rect, Axis axis, float to, float duration) {
  const int index = axis == Axis::X ? 0 : 1;
  const auto set = [&rect, index](float value) {
    // Read afresh at each step, so tweens on the two axes can run side by side.
    Vec2 position = rect.AnchoredPosition();
    position[index] = value;
    rect.SetAnchoredPosition(position);
  };
  return TweenTo(
      rect.GetObject(), [&rect, index] { return rect.AnchoredPosition()[index]; }, set, to,
      duration);
}

}  // namespace engine
