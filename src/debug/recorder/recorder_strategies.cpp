#include "debug/recorder/recorder_strategies.h"

#include <stdexcept>

#include "engine/core/screen.h"

namespace pellow::Shared::QXInput {

bool MouseClickRecorderInputStrategy::IsReplayed(int button) const {
  if (IsSimulating && button != 0) throw std::logic_error("only button 0 can be replayed");
  return IsSimulating;
}

bool MouseClickRecorderInputStrategy::GetMouseButton(int button) const {
  return IsReplayed(button) ? _isCurrentFrameMouse : DefaultInputStrategy::GetMouseButton(button);
}

bool MouseClickRecorderInputStrategy::GetMouseButtonDown(int button) const {
  return IsReplayed(button) ? _isCurrentFrameMouseDown
                            : DefaultInputStrategy::GetMouseButtonDown(button);
}

bool MouseClickRecorderInputStrategy::GetMouseButtonUp(int button) const {
  return IsReplayed(button) ? _isCurrentFrameMouseUp
                            : DefaultInputStrategy::GetMouseButtonUp(button);
}

void MouseClickRecorderInputStrategy::Replay() {
  size_t& next = _simulateRecordIndex;
  if (!IsDue(next)) {
    if (_isCurrentFrameMouseUp) _isCurrentFrameMouse = false;
    _isCurrentFrameMouseDown = _isCurrentFrameMouseUp = false;
    return;
  }

  bool held = false;
  while (IsDue(next)) held |= _records[next++].IsLeftDown;
  _isCurrentFrameMouseDown = held && !_isCurrentFrameMouse;
  _isCurrentFrameMouseUp = held && next < _records.size() && !_records[next].IsLeftDown;
  _isCurrentFrameMouse = held;
}

Vec3 MouseMoveRecorderInputStrategy::GetMousePosition() const {
  return IsSimulating && !_records.empty() ? _currentMousePosition
                                           : DefaultInputStrategy::mousePosition();
}

Vec2 MouseMoveRecorderInputStrategy::MousePositionToViewportPosition(Vec3 mousePosition) {
  return Vec2(mousePosition) / Screen::Size();
}

Vec3 MouseMoveRecorderInputStrategy::ViewportPositionToMousePosition(Vec2 viewportPosition) {
  return {viewportPosition * Screen::Size(), 0};
}

MouseMoveRecord MouseMoveRecorderInputStrategy::Capture(float time) const {
  return {time, MousePositionToViewportPosition(GetMousePosition())};
}

void MouseMoveRecorderInputStrategy::Replay() {
  size_t& current = _simulateRecordIndex;
  if (current >= _records.size()) return;
  while (IsDue(current + 1)) ++current;

  const MouseMoveRecord& from = _records[current];
  Vec2 viewport = from.Viewport;
  if (current + 1 < _records.size()) {
    const MouseMoveRecord& to = _records[current + 1];
    viewport =
        Lerp(viewport, to.Viewport, Clamp01((_simulateTime - from.Time) / (to.Time - from.Time)));
  }
  _currentMousePosition = ViewportPositionToMousePosition(viewport);
}

bool MouseRecorderInputStrategy::GetMouseButton(int button) const {
  return _clickRecorderStrategy.GetMouseButton(button);
}

bool MouseRecorderInputStrategy::GetMouseButtonDown(int button) const {
  return _clickRecorderStrategy.GetMouseButtonDown(button);
}

bool MouseRecorderInputStrategy::GetMouseButtonUp(int button) const {
  return _clickRecorderStrategy.GetMouseButtonUp(button);
}

void MouseRecorderInputStrategy::StartRecording() {
  IsRecording = true;
  _clickRecorderStrategy.StartRecording();
  _moveRecorderStrategy.StartRecording();
}

void MouseRecorderInputStrategy::StopRecording() {
  IsRecording = false;
  _clickRecorderStrategy.StopRecording();
  _moveRecorderStrategy.StopRecording();
}

void MouseRecorderInputStrategy::StartSimulation(float speed) {
  IsSimulating = true;
  _clickRecorderStrategy.StartSimulation(speed);
  _moveRecorderStrategy.StartSimulation(speed);
}

void MouseRecorderInputStrategy::StopSimulation() {
  IsSimulating = false;
  _clickRecorderStrategy.StopSimulation();
  _moveRecorderStrategy.StopSimulation();
}

void MouseRecorderInputStrategy::Dispose() {
  _clickRecorderStrategy.Dispose();
  _moveRecorderStrategy.Dispose();
}

}  // namespace pellow::Shared::QXInput
