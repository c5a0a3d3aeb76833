// Time as the frames see it, and the wall clock. Process-wide; the App advances it.
//
// Game time runs at the time scale; unscaled time does not. Both stand still within a frame and
// while the application is paused.
#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

/// A reading of the device's wall clock, in whatever zone that clock is set to.
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

namespace Clock {

int64_t Frame();

/// Seconds since the application started.
double Time();
double UnscaledTime();

/// Seconds since the previous frame.
float Delta();
float UnscaledDelta();

float TimeScale();
void SetTimeScale(float scale);

/// Whether `now` has reached `deadline`, forgiving the rounding that adding up frames leaves.
inline bool HasReached(double now, double deadline) { return now >= deadline - 1e-5; }

DateTime LocalNow();

/// What the wall clock reads at a moment given in UTC.
DateTime ToLocal(std::chrono::sys_time<std::chrono::milliseconds> moment);

/// Takes the wall clock off the device's: it reads `now`, and goes on with the frames.
void SetLocalNow(DateTime now);

/// Begins a frame, `seconds` of real time after the previous one.
void Advance(float seconds);

}  // namespace Clock
}  // namespace engine
