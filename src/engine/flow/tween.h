// Tweens: a value that moves to a target over time, and sequences of such moves.
//
//   Sequence(this)
//       .Append(TweenScale(badge, 1.3f, 0.2f).SetEase(Ease::OutSine))
//       .AppendCallback([this] { ShowCount(); })
//       .Append(TweenScale(badge, 1, 0.2f))
//       .Play();
//
// A single tween plays by itself; a sequence waits for Play(). The engine keeps a playing tween
// and ends it with its owner, without calling anything.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/flow/ease.h"
#include "engine/flow/task.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

inline constexpr int kEndless = -1;

/// A handle on a tween; dropping it leaves the tween playing. An empty handle ignores every call.
class Tween {
 public:
  using Callback = std::function<void()>;
  struct State;

  Tween() = default;
  /// Calls `apply` with the eased progress in every frame, after one call of `begin`.
  Tween(Owner owner, float duration, std::function<void(float)> apply, Callback begin = {});

  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  /// How often it plays in all, or kEndless. A sequence always restarts.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  /// Runs on unscaled time. Inside a sequence, the sequence's time counts.
  Tween SetUnscaled() const;

  /// Each adds a callback: for when the delay is over, for when the end is reached, and for when
  /// it has either completed or been killed.
  Tween OnStart(Callback callback) const;
  Tween OnComplete(Callback callback) const;
  Tween OnEnd(Callback callback) const;

  Tween Play() const;
  /// Stops where it is.
  void Kill() const;
  /// Jumps to the end, running the callbacks on the way. An endless one ends its current loop.
  void Complete() const;

  /// Whether it has yet to end.
  bool IsActive() const;
  explicit operator bool() const { return _state != nullptr; }

  /// Waits until it has ended, in whatever way.
  Wait operator co_await() const;

  // For the App.
  static void AdvanceAll();
  static void DropAll();

 private:
  friend class Sequence;
  std::shared_ptr<State> _state;
};

/// Tweens on a time line. A tween that is added to a sequence no longer plays by itself, and takes
/// its start value when its turn comes. An endless one plays once.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(Owner owner);

  /// After everything so far.
  Sequence Append(const Tween& tween) const;
  /// Together with what was appended last.
  Sequence Join(const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Callback callback) const;
};

Tween DelayedCall(Owner owner, float seconds, Tween::Callback callback);

/// Kills every playing tween of `owner` that is not part of a sequence.
void KillTweens(const Owner& owner);

/// Hands `set` the values from `from` to `to`.
template <class T, class Set>
Tween TweenBetween(Owner owner, T from, T to, float duration, Set set) {
  return Tween(std::move(owner), duration, [=](float progress) { set(Lerp(from, to, progress)); });
}

/// The same, from whatever `get` gives when the tween starts.
template <class T, class Get, class Set>
Tween TweenTo(Owner owner, Get get, Set set, T to, float duration) {
  const auto from = std::make_shared<T>();
  return Tween(
      std::move(owner), duration, [=](float progress) { set(Lerp(*from, to, progress)); },
      [=] { *from = get(); });
}

/// Moves a field of the owner.
template <class T>
Tween TweenField(Owner owner, T& field, std::type_identity_t<T> to, float duration) {
  return TweenTo(
      std::move(owner), [&field] { return field; }, [&field](T value) { field = value; }, to,
      duration);
}

}  // namespace engine
