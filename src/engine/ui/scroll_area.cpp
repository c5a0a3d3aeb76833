/*
 * Moves the content by drag, glide and wheel, all through MoveTo, which does not clamp. While
 * held, the pointer moves it and _drag gathers the speed; the release turns that into _velocity,
 * which OnFrame then runs down. The wheel only sets _velocity, so it shares the glide.
 */
#include "engine/ui/scroll_area.h"

#include <cmath>

namespace engine {
namespace {

// Rates are per second, lengths in canvas units.
constexpr float kFriction = 4;
constexpr float kFrictionPastEnd = 30;
constexpr float kSpringBack = 14;
constexpr float kGripPastEnd = 0.35f;
constexpr float kRestingSpeed = 4;
constexpr float kWheelStep = 110;

}  // namespace

float ScrollArea::MaxOffset() const {
  return std::max(Content->Size().y - GetRect().Size().y, 0.f);
}

void ScrollArea::SetOffset(float offset) {
  _velocity = 0;
  MoveTo(std::clamp(offset, 0.f, MaxOffset()));
}

void ScrollArea::MoveTo(float offset) {
  Content->SetAnchoredPosition({Content->AnchoredPosition().x, offset});
}

void ScrollArea::OnPointerDown(const PointerData& pointer) {
  if (!Accepts(pointer)) return;
  _held = true;
  _drag = {};
}

void ScrollArea::OnPointerDrag(const PointerData& pointer) {
  if (!_held || pointer.button != 0) return;
  const bool pastEnd = Offset() < 0 || Offset() > MaxOffset();
  const float scale = GetObject().Scale().y;
  if (scale == 0) return;
  // Screen pixels become canvas units, and past an end only 0.35 of the way counts. _drag gets the
  // same reduced distance, so the glide starts at the content's speed, not the pointer's.
  const float distance = pointer.delta.y / scale * (pastEnd ? kGripPastEnd : 1);
  _drag.Add(distance);
  MoveTo(Offset() + distance);
}

void ScrollArea::OnPointerUp(const PointerData& pointer) {
  if (pointer.button == 0 && std::exchange(_held, false)) _velocity = _drag.PerSecond();
}

bool ScrollArea::ClaimsDrag(const PointerData& pointer) const { return Accepts(pointer); }

bool ScrollArea::OnWheel(Vec2 delta) {
  if (!IsUsable()) return false;
  // A glide covers its speed over the friction, so this one ends a step further, or at the end.
  const float target = Offset() + _velocity / kFriction - delta.y * kWheelStep;
  // The inverse of that rule: a target 110 units away takes a speed of 440.
  _velocity = (std::clamp(target, 0.f, MaxOffset()) - Offset()) * kFriction;
  return true;
}

void ScrollArea::OnFrame() {
  if (_held) return _drag.EndFrame();

  const float seconds = Clock::UnscaledDelta();
  const float inRange = std::clamp(Offset(), 0.f, MaxOffset());
  const float excess = Offset() - inRange;
  // Both have to be small: a fast content may be crossing an end, and a slow one may still be
  // springing back.
  if (std::abs(_velocity) < kRestingSpeed && std::abs(excess) < 0.1f) return SetOffset(inRange);

  const float friction = excess == 0 ? kFriction : kFrictionPastEnd;
  const float slower = _velocity * std::exp(-friction * seconds);
  // The exact distance under decaying speed, not speed times time, so long frames do not
  // overshoot.
  MoveTo(inRange + excess * std::exp(-kSpringBack * seconds) + (_velocity - slower) / friction);
  _velocity = slower;
}

}  // namespace engine
