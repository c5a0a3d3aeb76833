// Follows several fingers from frame to frame. Process-wide.
#pragma once

#include <map>
#include <vector>

#include "engine/input/events.h"
#include "foundation/prelude.h"

namespace pellow {

class TouchManager {
 public:
  struct TouchInfo {
    Vec2 TouchPos;
    TouchPhase Phase;
    int TouchId;
    bool IsTouchEnd;
  };

  enum class ControlPhase { None, Began, Moved, Ended };

  static constexpr Vec2 INVAILD_POSITION{-1, -1};
  static constexpr float INVAILD_PINCH_DISTANCE = -1;
  static constexpr int INVALID_TOUCH_ID = -1;

  /// Once in every frame. A finger that has ended is still known until the next call.
  static void UpdateTouchIds();
  static const std::vector<int>& BeganTouchIds() { return m_beganTouchIds; }
  static const TouchInfo* GetTouchInfo(int touchId);
  static void ResetTouchInfo();

  // The first finger, and its distance to the second.
  static ControlPhase GetPhase();
  static Vec2 GetPosition();
  static float GetPinchDistance();

 private:
  static inline std::map<int, TouchInfo> m_touchIdTable;
  static inline std::vector<int> m_removeTouchIds;
  static inline std::vector<int> m_beganTouchIds;
};

}  // namespace pellow
