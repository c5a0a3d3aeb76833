/*
 * Mirrors the engine's touch list in a static table keyed by finger id, so that a finger can be
 * looked up by id. UpdateTouchIds() has to run before the lookups of a frame. The phase, position
 * and pinch queries bypass the table and read the engine's list directly.
 */
#include "foundation/touch_manager.h"

#include "engine/input/input.h"

namespace pellow {

void TouchManager::UpdateTouchIds() {
  // Drops the fingers that ended in the previous call and empties the list before this call fills
  // it again.
  for (const int id : std::exchange(m_removeTouchIds, {})) m_touchIdTable.erase(id);
  m_beganTouchIds.clear();

  for (const auto& [id, phase, position] : Input::Touches()) {
    const bool ended = phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
    const bool isNew =
        m_touchIdTable.insert_or_assign(id, TouchInfo{position, phase, id, ended}).second;
    // An id already in the table is not listed again, even if its phase is still Began.
    if (isNew && phase == TouchPhase::Began) m_beganTouchIds.push_back(id);
    if (ended) m_removeTouchIds.push_back(id);
  }
}

// The pointer leads into the table and is valid only until the finger is erased or the table
// reset.
const TouchManager::TouchInfo* TouchManager::GetTouchInfo(int touchId) {
  const auto found = m_touchIdTable.find(touchId);
  return found != m_touchIdTable.end() ? &found->second : nullptr;
}

void TouchManager::ResetTouchInfo() {
  m_touchIdTable.clear();
  m_removeTouchIds.clear();
}

TouchManager::ControlPhase TouchManager::GetPhase() {
  if (Input::Touches().empty()) return ControlPhase::None;
  switch (Input::Touches().front().phase) {
    case TouchPhase::Began: return ControlPhase::Began;
    case TouchPhase::Moved:
    case TouchPhase::Stationary: return ControlPhase::Moved;
    case TouchPhase::Ended: return ControlPhase::Ended;
    // A cancelled touch counts as no touch, so GetPosition() gives the invalid position for it.
    case TouchPhase::Canceled: break;
  }
  return ControlPhase::None;
}

Vec2 TouchManager::GetPosition() {
  return GetPhase() != ControlPhase::None ? Input::Touches().front().position : INVAILD_POSITION;
}

float TouchManager::GetPinchDistance() {
  const auto touches = Input::Touches();
  if (touches.size() < 2) return INVAILD_PINCH_DISTANCE;
  return glm::distance(touches[0].position, touches[1].position);
}

}  // namespace pellow
