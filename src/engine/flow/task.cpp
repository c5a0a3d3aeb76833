/*
 * Turns a clock and a length of time into a condition that a task can await.
 */
#include "engine/flow/task.h"

#include "engine/core/clock.h"

namespace engine {
namespace {

Wait WaitOn(double (*now)(), float seconds) {
  return Wait([now, deadline = now() + seconds, frame = Clock::Frame()] {
    // Wait tests this at once, so without the frame check zero seconds could pass without
    // suspending.
    return Clock::Frame() != frame && Clock::HasReached(now(), deadline);
  });
}

}  // namespace

Wait NextFrame() { return Seconds(0); }
Wait Seconds(float seconds) { return WaitOn(Clock::Time, seconds); }
Wait UnscaledSeconds(float seconds) { return WaitOn(Clock::UnscaledTime, seconds); }

Wait Forever() {
  return Wait([] { return false; });
}

}  // namespace engine
