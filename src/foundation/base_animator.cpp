/*
 * Plays animator states and waits for them by polling a layer's state hash and normalized time.
 * The `Play` overloads start as routines what the `PlayCoroutine` overloads return for awaiting,
 * and both end in `PlayOnLayer`. A separate routine, started on creation, watches the entry state
 * and then fires `AfterEvent`.
 */
#include "foundation/base_animator.h"

#include "engine/core/object.h"
#include "engine/flow/routine.h"

namespace pellow {

void WaitForAnimation::Init(Animator& animator, int layerNo, StateHash hash) {
  m_animator = animator;
  m_layerNo = layerNo;
  m_lastStateHash = hash;
}

bool WaitForAnimation::keepWaiting() const {
  return m_animator && m_animator->CurrentState(m_layerNo) == m_lastStateHash &&
         m_animator->NormalizedTime(m_layerNo) < 1;
}

// The condition holds its own copy, so it does not depend on the awaited object.
Wait WaitForAnimation::operator co_await() const {
  return Wait([wait = *this] { return !wait.keepWaiting(); });
}

void BaseAnimator::OnCreate() {
  Animator = GetObject().Find<engine::Animator>();
  if (Animator) StartRoutine(this, AwaitFirstAnimation());
}

Task<> BaseAnimator::AwaitFirstAnimation() {
  co_await NextFrame();
  co_await WaitForAnimation(*Animator, 0);
  AfterEvent();
}

void BaseAnimator::Play(std::string stateName, Callback callback) {
  StartRoutine(this, PlayCoroutine(std::move(stateName), std::move(callback)));
}

void BaseAnimator::Play(std::string stateName, std::string layerName, Callback callback) {
  StartRoutine(this,
               PlayCoroutine(std::move(stateName), std::move(layerName), std::move(callback)));
}

Task<> BaseAnimator::PlayCoroutine(std::string stateName, Callback callback) {
  return PlayOnLayer(std::move(stateName), 0, std::move(callback));
}

Task<> BaseAnimator::PlayCoroutine(std::string stateName, std::string layerName,
                                   Callback callback) {
  return PlayOnLayer(std::move(stateName), Animator->LayerIndex(layerName), std::move(callback));
}

// The wait is built after the frame has passed, because its constructor records the layer's
// current state. The callback also runs when another state cuts this one short.
Task<> BaseAnimator::PlayOnLayer(std::string stateName, int layer, Callback callback) {
  Animator->Play(stateName, layer);
  co_await NextFrame();
  co_await WaitForAnimation(*Animator, layer);
  if (callback) callback();
}

}  // namespace pellow
