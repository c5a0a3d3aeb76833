/*
 * Keeps a position that moves freely and a selected page that it settles on. A drag moves only the
 * position; letting go or turning the wheel chooses the selection, and OnFrame then eases the
 * position towards it.
 */
#include "engine/ui/paged_scroller.h"

namespace engine {
namespace {

constexpr float kSnapRate = 12;
constexpr float kGripPastEnd = 0.3f;
/// In pages a second: a release faster than this goes on to the next page, however short the drag.
constexpr float kFlickSpeed = 0.5f;

}  // namespace

void PagedScroller::SetTotalCount(int count) {
  _count.SetValue(count);
  if (Selection() >= count) JumpTo(count - 1);
}

void PagedScroller::JumpTo(int page) {
  ScrollTo(page);
  _position.SetValue(static_cast<float>(Selection()));
}

void PagedScroller::ScrollTo(int page) {
  // The lower limit is applied last, so that with no pages the selection is 0 and not -1.
  _selection.SetValue(std::max(std::min(page, TotalCount() - 1), 0));
}

void PagedScroller::OnPointerDown(const PointerData& pointer) {
  if (!Accepts(pointer)) return;
  _held = true;
  _drag = {};
}

void PagedScroller::OnPointerDrag(const PointerData& pointer) {
  const float pageWidth = GetRect().ScreenRect().width;
  if (!_held || pointer.button != 0 || pageWidth <= 0) return;
  const bool pastEnd = Position() < 0 || Position() > static_cast<float>(TotalCount() - 1);
  // Dragging to the left moves on to later pages. Past either end the pages follow the pointer at
  // less than its speed.
  const float pages = -pointer.delta.x / pageWidth * (pastEnd ? kGripPastEnd : 1);
  _drag.Add(pages);
  _position.SetValue(Position() + pages);
}

void PagedScroller::OnPointerUp(const PointerData& pointer) {
  if (pointer.button != 0 || !std::exchange(_held, false)) return;
  const float speed = _drag.PerSecond();
  // A flick tips the rounding its way: from 1.2, a fast drag forwards gives 1.69 and so page 2, a
  // slow one page 1.
  const float lean = std::abs(speed) > kFlickSpeed ? std::copysign(0.49f, speed) : 0;
  ScrollTo(static_cast<int>(std::lround(Position() + lean)));
}

bool PagedScroller::OnWheel(Vec2 delta) {
  if (!IsUsable()) return false;
  // A wheel that spins on turns a page at a time.
  const bool turning = std::abs(Position() - static_cast<float>(Selection())) > 0.3f;
  if (!turning) ScrollTo(Selection() + static_cast<int>(glm::sign(delta.x - delta.y)));
  return true;
}

void PagedScroller::OnFrame() {
  if (_held) return _drag.EndFrame();
  const auto target = static_cast<float>(Selection());
  // The exponential makes the easing independent of the frame rate.
  const float away = (Position() - target) * std::exp(-kSnapRate * Clock::UnscaledDelta());
  _position.SetValue(std::abs(away) < 0.001f ? target : target + away);
}

}  // namespace engine
