// A control that moves a tall content up and down behind its rectangle: by a drag, which glides on
// and springs back at the ends, or by the wheel. Its object carries a RectMask too.
#pragma once

#include "engine/ui/control.h"
#include "engine/ui/drag_velocity.h"

namespace engine {

class ScrollArea : public Control {
 public:
  /// How far the content has moved up, from 0 to MaxOffset() when at rest.
  float Offset() const { return Content->AnchoredPosition().y; }
  float MaxOffset() const;
  void SetOffset(float offset);

  // Wired by the template.
  Ref<RectTransform> Content;  ///< A child, with its anchors and its pivot at the top.

 private:
  void OnPointerDown(const PointerData& pointer) override;
  void OnPointerDrag(const PointerData& pointer) override;
  void OnPointerUp(const PointerData& pointer) override;
  bool ClaimsDrag(const PointerData& pointer) const override;
  bool OnWheel(Vec2 delta) override;
  void OnFrame() override;
  void OnDisable() override { _held = false; }
  void MoveTo(float offset);

  bool _held = false;
  DragVelocity _drag;
  float _velocity = 0;
};

}  // namespace engine
