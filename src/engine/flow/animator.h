// An animator plays one of an object's named states, each a function from time to a pose.
//
//   auto& animator = card.Add<Animator>();
//   animator.AddState("Show", {.duration = 0.3f, .pose = [&card](float progress) {
//     card.SetLocalScale(Eased(Ease::OutBack, progress));
//   }});
//
// The first state of a layer is its entry state: it begins whenever the animator becomes live.
// A disabled animator leaves the objects as they are.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace engine {

struct AnimationEvent {
  float progress;  ///< From 0 to 1.
  std::function<void()> call;
};

struct AnimationClip {
  float duration = 0;
  /// Gets the progress from 0 to 1. It may touch the animator's object and those below it.
  std::function<void(float progress)> pose;
  bool loops = false;
  /// The state that follows once this one has played through; without one it holds its last pose.
  std::string next;
  std::vector<AnimationEvent> events;
};

/// Identifies a state; it is the hash of its name.
using StateHash = size_t;

class Animator : public Component, public Roster<Animator> {
 public:
  static StateHash HashOf(std::string_view state) { return std::hash<std::string_view>{}(state); }

  /// Layer 0 is always there. Layers play side by side, each its own state.
  int AddLayer(std::string name);
  int LayerIndex(std::string_view name) const;

  void AddState(std::string_view name, AnimationClip clip, int layer = 0);

  /// Strikes the pose at once if the animator is live. Throws for an unknown state.
  void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
  void Play(StateHash state, int layer = 0, float normalizedTime = 0);

  StateHash CurrentState(int layer = 0) const { return _layers.at(layer).current; }
  /// How often the current state has played through: 0.5 halfway, and on past 1.
  float NormalizedTime(int layer = 0) const { return _layers.at(layer).time; }

  /// Named numbers for the poses to read; an unset one is 0.
  float GetFloat(const std::string& name) const;
  void SetFloat(const std::string& name, float value) { _floats[name] = value; }

  /// A factor on game time.
  float Speed = 1;

  /// For the App.
  static void AdvanceAll();

 private:
  struct AnimationLayer {
    std::string name;
    std::map<StateHash, AnimationClip> states;
    StateHash entry = 0, current = 0;
    float time = 0;
    bool holding = false;  ///< The last pose has been struck.
  };

  void OnEnable() override;
  void OnDisable() override;
  void Advance(int index);
  static void Pose(AnimationLayer& layer);

  std::deque<AnimationLayer> _layers{1};
  std::map<std::string, float> _floats;
};

/// A set of states as an asset: it adds them to an animator.
struct AnimatorController {
  std::function<void(Animator&)> addStates;
};

}  // namespace engine
