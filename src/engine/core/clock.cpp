/*
 * Holds the frame times in one shared state, which Advance moves on. Wall-clock readings come from
 * the system until SetLocalNow stores an origin; from then on they follow unscaled time.
 */
#include "engine/core/clock.h"

#include <algorithm>
#include <ctime>
#include <optional>

namespace engine::Clock {
namespace {

using std::chrono::milliseconds;

struct {
  int64_t frame = 0;
  double time = 0, unscaledTime = 0;
  float delta = 0, unscaledDelta = 0;
  float timeScale = 1;
  /// What a set wall clock would have read when the application started.
  std::optional<DateTime> wallClockOrigin;
} state;

milliseconds SinceStart() {
  return std::chrono::round<milliseconds>(std::chrono::duration<double>(state.unscaledTime));
}

}  // namespace

int64_t Frame() { return state.frame; }
double Time() { return state.time; }
double UnscaledTime() { return state.unscaledTime; }
float Delta() { return state.delta; }
float UnscaledDelta() { return state.unscaledDelta; }
float TimeScale() { return state.timeScale; }
void SetTimeScale(float scale) { state.timeScale = std::max(scale, 0.f); }

DateTime LocalNow() {
  if (state.wallClockOrigin) return *state.wallClockOrigin + SinceStart();
  return ToLocal(std::chrono::floor<milliseconds>(std::chrono::system_clock::now()));
}

DateTime ToLocal(std::chrono::sys_time<milliseconds> moment) {
  const std::time_t seconds =
      std::chrono::floor<std::chrono::seconds>(moment.time_since_epoch()).count();
  std::tm local{};
  tzset();  // The zone may have changed since the last call.
  localtime_r(&seconds, &local);
  // Adding the zone's offset to the whole moment keeps the milliseconds: at an offset of 3600,
  // 12:00:00.250 reads 13:00:00.250.
  return DateTime(moment.time_since_epoch() + std::chrono::seconds(local.tm_gmtoff));
}

// Set to 12:00:00 at 30 seconds, the origin is 11:59:30, so LocalNow reads 12:00:05 five seconds
// later.
void SetLocalNow(DateTime now) { state.wallClockOrigin = now - SinceStart(); }

void Advance(float seconds) {
  ++state.frame;
  state.unscaledDelta = seconds;
  // Uses the scale as it stands now, so a change made during a frame shows from the next one.
  state.delta = seconds * state.timeScale;
  state.unscaledTime += state.unscaledDelta;
  state.time += state.delta;
}

}  // namespace engine::Clock
