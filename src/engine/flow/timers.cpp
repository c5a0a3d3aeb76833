/*
 * Keeps three subjects that the Ticks functions publish on, and builds timers and frame delays as
 * filters over them.
 */
#include "engine/flow/timers.h"

namespace engine {
namespace {

Subject<> frameTick, timerTick, lateFrameTick;

}  // namespace

Stream<> EveryFrame() { return frameTick; }
Stream<> EveryLateFrame() { return lateFrameTick; }

Stream<> Timer(float delay) { return Timer(delay, 0).First(); }

Stream<> Timer(float delay, float period) {
  return Stream<>([=](const Subscription& subscription, Stream<>::Sink sink) {
    const auto isDue = [due = Clock::Time() + delay, period](Unit) mutable {
      if (!Clock::HasReached(Clock::Time(), due)) return false;
      // Counts on from the due time, not from now, so lateness does not add up: due at 1 with
      // period 2, a tick at 1.1 still makes 3 the next.
      due += period;
      return true;
    };
    timerTick.Where(isDue).Connect(subscription, std::move(sink));
  });
}

void detail::CallAfterFrames(int frames, const Subscription& subscription,
                             std::function<void()> call) {
  // First() cancels only its own branch, so the caller's subscription stays open for further
  // calls.
  frameTick.Where([due = Clock::Frame() + frames](Unit) { return Clock::Frame() >= due; })
      .First()
      .Connect(subscription, [call = std::move(call)](Unit) { call(); });
}

void Ticks::Frame() { frameTick.Publish(); }
void Ticks::Timers() { timerTick.Publish(); }
void Ticks::LateFrame() { lateFrameTick.Publish(); }

}  // namespace engine
