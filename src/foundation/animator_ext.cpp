/*
 * Starts an animator state, then polls once a frame has passed until its normalized time reaches
 * 1. `Play` starts that wait as a routine only when there is a callback, while `PlayAsync` is
 * itself awaited and waits either way.
 */
#include "foundation/animator_ext.h"

#include "engine/flow/routine.h"

namespace pellow::AnimatorExt {
namespace {

// An animator that goes away ends the wait too, but then the callback is not run.
Task<> CallWhenPlayedThrough(Ref<Animator> animator, std::function<void()> callback) {
  co_await NextFrame();
  co_await Until([&] { return !animator || animator->NormalizedTime() >= 1; });
  if (animator && callback) callback();
}

}  // namespace

void Play(Animator& animator, std::string_view stateName, std::function<void()> callback) {
  animator.Play(stateName);
  if (callback) StartRoutine(animator, CallWhenPlayedThrough(animator, std::move(callback)));
}

Task<> PlayAsync(Ref<Animator> animator, std::string stateName, std::function<void()> callback) {
  animator->Play(stateName);
  co_await CallWhenPlayedThrough(animator, callback);
}

}  // namespace pellow::AnimatorExt
