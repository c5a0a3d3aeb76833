// The rectangle of an interface object, placed within the rectangle of its parent.
//
// Anchors are fractions of the parent's rectangle. Where they meet, the rectangle has a fixed size;
// where they are apart, it stretches. The object's own position is the rectangle's pivot, so moving
// the object and setting the anchored position are two ways to do one thing. Every change reaches
// the rectangles below at once.
//
// On a canvas, world space is the screen in pixels: Object::Position() is a screen point, and
// Object::ToLocal() takes one. Local space is in canvas units, with the pivot at its origin.
#pragma once

#include "engine/core/object.h"
#include "engine/flow/motion.h"

namespace engine {

class RectTransform : public Component {
 public:
  /// The object's rectangle; one that has none gets one, centred and of no size.
  static RectTransform& Of(Object& object);

  Vec2 AnchorMin() const { return _anchorMin; }
  Vec2 AnchorMax() const { return _anchorMax; }
  /// These keep the anchored position and the size delta.
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot);

  /// From the anchors to the pivot.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);

  /// How much larger it is than the span of its anchors: its size, where they meet.
  void SetSizeDelta(Vec2 delta);

  /// From the lower anchor to the bottom left corner, and from the upper to the top right one.
  void SetOffsets(Vec2 min, Vec2 max);

  const Rect& LocalRect() const { return _rect; }
  Vec2 Size() const { return _rect.Size(); }
  void SetSize(Vec2 size);

  Vec2 ScreenToLocal(Vec2 screenPoint) const { return GetObject().ToLocal(Vec3(screenPoint, 0)); }
  Vec2 LocalToScreen(Vec2 localPoint) const { return GetObject().ToWorld(Vec3(localPoint, 0)); }
  /// The point in this rectangle's plane that shows at `screenPoint`.
  Vec3 ScreenToWorld(Vec2 screenPoint) const { return {screenPoint, GetObject().Position().z}; }
  /// The upright box around it on the screen.
  Rect ScreenRect() const;
  bool ContainsScreenPoint(Vec2 screenPoint) const;

 private:
  void OnCreate() override { Refresh(); }
  void OnParentChanged(bool keptWorldPlacement) override;
  void Refresh();

  Vec2 _anchorMin{0.5f}, _anchorMax{0.5f}, _pivot{0.5f}, _sizeDelta{0};
  Vec2 _anchorPoint{0};  ///< Where the pivot is at anchored position zero, in the parent's space.
  Rect _rect;
};

/// Both are owned by the rectangle's object.
Tween TweenAnchoredPosition(RectTransform& rect, Vec2 to, float duration);
Tween TweenAnchoredPosition(RectTransform& rect, Axis axis, float to, float duration);

}  // namespace engine
