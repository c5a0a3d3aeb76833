/*
 * Drives tweens by handing each a point in time: AdvanceAll() adds the frame's delta to a tween's
 * elapsed time, and Seek() works out the loop and the progress from it. A sequence passes that
 * time on to its steps, less the start of each, so a sequence can itself be a step. Handles share
 * one State with the list of playing tweens, which keeps a tween going when no handle is left.
 * End() only marks a tween as over; AdvanceAll() then takes it off the list and releases its
 * callbacks.
 */
#include "engine/flow/tween.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/errors.h"
#include "engine/flow/action.h"

namespace engine {
namespace {

constexpr double kTheEnd = std::numeric_limits<double>::infinity();

}  // namespace

/// One type for both kinds: a single tween has `apply`, a sequence has `steps`.
struct Tween::State {
  struct Step {
    double start;
    std::shared_ptr<State> tween;
  };

  Owner owner;
  double duration = 0;
  std::function<void(float)> apply;
  Callback begin;
  std::vector<Step> steps;  // In order of their starts.
  double lastAppendedAt = 0;

  Ease ease = Ease::Unset;
  double delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  Action<> onStart, onComplete, onEnd;

  bool playing = false, inSequence = false, started = false, ended = false;
  // Only counted for a tween that runs by itself; a step gets its time from the sequence.
  double elapsed = 0;
  int loop = 0;

  bool IsActive() const { return !ended && owner.IsAlive(); }
  double TotalTime() const { return delay + duration * std::max(loops, 1); }

  /// Moves forward to `time`. Any callback on the way may end the tween.
  void Seek(double time) {
    if (!IsActive() || !Clock::HasReached(time, delay)) return;
    if (!std::exchange(started, true)) {
      if (onStart) Guarded(onStart);
      // Emptied before the call, so the start value is taken once, even if the tween is later
      // rewound.
      if (begin) std::exchange(begin, nullptr)();
    }

    const bool finished = loops != kEndless && Clock::HasReached(time, TotalTime());
    const double played = std::max(time - delay, 0.0);
    // With delay 0.5, duration 1 and two loops, time 2.2 gives `played` 1.7, so loop 1 is due, 0.7
    // into it; a Yoyo tween then has progress 0.3 before easing. A finished tween takes the last
    // loop directly, as infinite time cannot be turned into an int.
    const int dueLoop = finished       ? loops - 1
                        : duration > 0 ? static_cast<int>(played / duration)
                                       : 0;
    // Each loop that has passed is played out to its end first, so that the remaining callbacks of
    // its steps still run.
    while (loop < dueLoop && IsActive()) {
      SeekSteps(kTheEnd);
      RewindSteps();
      ++loop;
    }
    if (!IsActive()) return;

    const double inLoop = finished ? kTheEnd : played - loop * duration;
    SeekSteps(inLoop);
    if (apply) {
      const float progress = inLoop < duration ? static_cast<float>(inLoop / duration) : 1;
      const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
      apply(Eased(ease, backwards ? 1 - progress : progress));
    }
    if (finished) End(true);
  }

  void SeekSteps(double time) {
    for (size_t i = 0; i < steps.size() && IsActive(); ++i) {
      if (!Clock::HasReached(time, steps[i].start)) break;
      steps[i].tween->Seek(time - steps[i].start);
    }
  }

  void RewindSteps() {
    for (const Step& step : steps) {
      // `started` stays set, so a later loop repeats onComplete and onEnd of a step, but not
      // onStart.
      step.tween->ended = false;
      step.tween->loop = 0;
      step.tween->RewindSteps();
    }
  }

  void End(bool completed) {
    if (!IsActive()) return;
    // Set before the callbacks, so one that kills or completes this tween again has no effect.
    ended = true;
    for (const Step& step : steps) step.tween->End(false);
    if (completed && onComplete) Guarded(onComplete);
    if (onEnd) Guarded(onEnd);
  }

  /// Lets go of the callbacks, which may hold handles on this very tween.
  void Release() {
    for (const Step& step : steps) step.tween->Release();
    *this = State{.ended = true};
  }
};

namespace {

std::vector<std::shared_ptr<Tween::State>> playingTweens;

}  // namespace

Tween::Tween(Owner owner, float duration, std::function<void(float)> apply, Callback begin)
    : _state(std::make_shared<State>(std::move(owner), std::max(duration, 0.f), std::move(apply),
                                     std::move(begin))) {
  Play();
}

Tween Tween::SetEase(Ease ease) const {
  if (_state) _state->ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (_state) _state->delay = std::max(seconds, 0.f);
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
  if (_state) {
    _state->loops = count < 0 ? kEndless : std::max(count, 1);
    _state->loopType = type;
  }
  return *this;
}

Tween Tween::SetUnscaled() const {
  if (_state) _state->unscaled = true;
  return *this;
}

Tween Tween::OnStart(Callback callback) const {
  if (_state) _state->onStart += std::move(callback);
  return *this;
}

Tween Tween::OnComplete(Callback callback) const {
  if (_state) _state->onComplete += std::move(callback);
  return *this;
}

Tween Tween::OnEnd(Callback callback) const {
  if (_state) _state->onEnd += std::move(callback);
  return *this;
}

Tween Tween::Play() const {
  if (IsActive() && !std::exchange(_state->playing, true)) playingTweens.push_back(_state);
  return *this;
}

// Both hold the state themselves, because a callback may overwrite the handle they are called on.

void Tween::Kill() const {
  if (const auto state = _state) state->End(false);
}

void Tween::Complete() const {
  if (const auto state = _state) {
    // Without a last loop there is no end to seek to. In loop 3, `loops` becomes 4, which makes
    // loop 3 the last.
    if (state->loops == kEndless) state->loops = state->loop + 1;
    state->Seek(kTheEnd);
  }
}

bool Tween::IsActive() const { return _state && _state->IsActive(); }

Wait Tween::operator co_await() const {
  return Wait([tween = *this] { return !tween.IsActive(); });
}

void Tween::AdvanceAll() {
  for (size_t i = 0, count = playingTweens.size(); i < count; ++i) {
    State& tween = *playingTweens[i];
    if (tween.inSequence) continue;
    tween.elapsed += tween.unscaled ? Clock::UnscaledDelta() : Clock::Delta();
    // An exception from `apply` or `begin` ends the tween, and one from a step ends its whole
    // sequence.
    if (!Guarded([&] { tween.Seek(tween.elapsed); })) tween.End(false);
  }

  // Letting go of callbacks runs destructors that may start tweens, so the list is settled first.
  std::vector<std::shared_ptr<State>> ended;
  for (auto& tween : playingTweens) {
    if (!tween->inSequence && !tween->IsActive()) ended.push_back(std::move(tween));
  }
  std::erase_if(playingTweens, [](const auto& tween) { return !tween || tween->inSequence; });
  for (const auto& tween : ended) tween->Release();
}

void Tween::DropAll() {
  // The list is swapped out first, since a destructor may start a tween while this loop runs.
  for (const auto& tween : std::exchange(playingTweens, {})) tween->Release();
}

Sequence::Sequence(Owner owner) { _state = std::make_shared<State>(std::move(owner)); }

Sequence Sequence::Append(const Tween& tween) const {
  // With A of 2 seconds appended, B of 3 joined and C of 1 appended, the starts are 0, 0 and 3,
  // and the duration is 4.
  if (_state && tween) _state->lastAppendedAt = _state->duration;
  return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
  if (_state && tween) {
    const double start = _state->lastAppendedAt;
    tween._state->inSequence = true;
    if (tween._state->loops == kEndless) tween._state->loops = 1;
    _state->steps.push_back({start, tween._state});
    // The total is read once, so a tween needs its delay and loops before it is added.
    _state->duration = std::max(_state->duration, start + tween._state->TotalTime());
  }
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  return _state ? Append(Tween(_state->owner, seconds, nullptr)) : *this;
}

Sequence Sequence::AppendCallback(Callback callback) const {
  return _state ? Append(DelayedCall(_state->owner, 0, std::move(callback))) : *this;
}

Tween DelayedCall(Owner owner, float seconds, Tween::Callback callback) {
  return Tween(std::move(owner), seconds, nullptr).OnComplete(std::move(callback));
}

void KillTweens(const Owner& owner) {
  // Tweens started by the callbacks of the killed ones lie past the count and are spared.
  for (size_t i = 0, count = playingTweens.size(); i < count; ++i) {
    Tween::State& tween = *playingTweens[i];
    if (!tween.inSequence && tween.owner == owner) tween.End(false);
  }
}

}  // namespace engine
