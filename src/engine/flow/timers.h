// Streams that the frame loop feeds. A timer counts game time from the moment of subscription.
#pragma once

#include "engine/flow/stream.h"

namespace engine {

/// Fires after the components' per-frame calls, and after their late ones.
Stream<> EveryFrame();
Stream<> EveryLateFrame();

/// Fires once.
Stream<> Timer(float delay);

/// Fires after `delay`, and then after every `period`.
Stream<> Timer(float delay, float period);

inline Stream<> Interval(float period) { return Timer(period, period); }

/// For the App.
namespace Ticks {
void Frame();
void Timers();
void LateFrame();
}  // namespace Ticks

}  // namespace engine
