// How fast a drag is going, smoothed over the last few frames. A member of whatever is dragged.
#pragma once

#include <cmath>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/math.h"

namespace engine {

class DragVelocity {
 public:
  void Add(float distance) { _distance += distance; }

  /// Called in every frame of the drag, so that a finger that rests counts as slow.
  void EndFrame() {
    constexpr float kMemorySeconds = 0.05f;
    const float seconds = Clock::UnscaledDelta();
    if (seconds <= 0) return;
    const float now = std::exchange(_distance, 0) / seconds;
    _perSecond = Lerp(now, _perSecond, std::exp(-seconds / kMemorySeconds));
  }

  float PerSecond() const { return _perSecond; }

 private:
  float _distance = 0, _perSecond = 0;
};

}  // namespace engine
