// The base of a component that plays the states of the animator on its object and waits for them.
#pragma once

#include <functional>
#include <string>

#include "engine/flow/action.h"
#include "engine/flow/animator.h"
#include "engine/flow/task.h"
#include "foundation/prelude.h"

namespace pellow {

/// Awaited, it lasts until the layer's current state has played through once, or has been left.
class WaitForAnimation {
 public:
  WaitForAnimation(Animator& animator, int layerNo) {
    Init(animator, layerNo, animator.CurrentState(layerNo));
  }

  void Init(Animator& animator, int layerNo, StateHash hash);
  bool keepWaiting() const;
  Wait operator co_await() const;

 private:
  Ref<Animator> m_animator;
  StateHash m_lastStateHash = 0;
  int m_layerNo = 0;
};

class BaseAnimator : public Component {
 public:
  using Callback = std::function<void()>;

  /// Plays a state from its start, and calls back when it has played through.
  void Play(std::string stateName, Callback callback = {});
  void Play(std::string stateName, std::string layerName, Callback callback);
  Task<> PlayCoroutine(std::string stateName, Callback callback = {});
  Task<> PlayCoroutine(std::string stateName, std::string layerName, Callback callback);

  StateHash GetCurrentNameHash() const { return Animator->CurrentState(); }
  void SkipAnimation(std::string_view stateName) { Animator->Play(stateName, 0, 1); }
  /// Replays the current state from its middle.
  void ResetAnimation(int /*startFrame*/) { Animator->Play(GetCurrentNameHash(), 0, 0.5f); }
  void StateNameValidate(std::string_view /*stateName*/) const {}

  /// Empty when the object has none.
  Ref<engine::Animator> Animator;
  /// Runs once, when the entry state is over.
  Action<> AfterEvent;

 protected:
  void OnCreate() override;

 private:
  Task<> PlayOnLayer(std::string stateName, int layer, Callback callback);
  Task<> AwaitFirstAnimation();
};

}  // namespace pellow
