/*
 * Steps each layer of each live animator once per call of AdvanceAll(): it moves the time on,
 * strikes the pose, calls the events that were passed and then perhaps goes on to the next state.
 * Time counts in lengths of the clip, so 1 is one play-through. Poses and events are callbacks
 * that may call back into the animator, which is why the current state and liveness are checked
 * again after them.
 */
#include "engine/flow/animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/clock.h"
#include "engine/core/errors.h"
#include "engine/core/object.h"

namespace engine {

int Animator::AddLayer(std::string name) {
  _layers.push_back({.name = std::move(name)});
  return static_cast<int>(_layers.size()) - 1;
}

int Animator::LayerIndex(std::string_view name) const {
  const auto layer = std::ranges::find(_layers, name, &AnimationLayer::name);
  if (layer == _layers.end()) throw std::invalid_argument("no animator layer " + std::string(name));
  return static_cast<int>(layer - _layers.begin());
}

void Animator::AddState(std::string_view name, AnimationClip clip, int layer) {
  AnimationLayer& target = _layers.at(layer);
  if (target.states.empty()) target.entry = target.current = HashOf(name);
  target.states[HashOf(name)] = std::move(clip);
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  Play(HashOf(state), layer, normalizedTime);
}

void Animator::Play(StateHash state, int layer, float normalizedTime) {
  AnimationLayer& target = _layers.at(layer);
  if (!target.states.contains(state)) {
    throw std::invalid_argument("the animator of " + GetObject().Name() + " lacks a state");
  }
  target.current = state;
  target.time = normalizedTime;
  target.holding = false;
  // When it is not live, the pose waits for OnEnable(), which finds the state and time set here.
  if (IsLive()) Pose(target);
}

float Animator::GetFloat(const std::string& name) const {
  const auto found = _floats.find(name);
  return found != _floats.end() ? found->second : 0;
}

// The entry state is lined up on the way out, so that a state asked for in between is kept.
void Animator::OnDisable() {
  for (AnimationLayer& layer : _layers) {
    layer.current = layer.entry;
    layer.time = 0;
    layer.holding = false;
  }
}

void Animator::OnEnable() {
  for (AnimationLayer& layer : _layers) {
    if (!layer.states.empty()) Pose(layer);
  }
}

void Animator::Pose(AnimationLayer& layer) {
  const AnimationClip& clip = layer.states.at(layer.current);
  if (!clip.pose || layer.holding) return;
  // Set in the same call that strikes the pose at 1, so that pose is struck once and later calls
  // return above. Play() and OnDisable() clear it.
  layer.holding = !clip.loops && layer.time >= 1;
  // A looping clip at time 2.25 is posed at 0.25.
  clip.pose(clip.loops ? layer.time - std::floor(layer.time) : Clamp01(layer.time));
}

void Animator::Advance(int index) {
  // The layers are in a deque, so this reference stays good even if a callback adds a layer.
  AnimationLayer& layer = _layers[index];
  if (layer.states.empty() || Speed == 0) return;

  // Remembered because the pose or an event may call Play(); the last line then leaves that choice
  // alone.
  const StateHash state = layer.current;
  const AnimationClip& clip = layer.states.at(state);
  const float before = layer.time;
  // A clip without a duration plays through in one step.
  const float after = before + (clip.duration > 0 ? Clock::Delta() * Speed / clip.duration : 1);
  layer.time = after;
  Pose(layer);

  for (const AnimationEvent& event : clip.events) {
    // For a loop, moves the event to its first turn not before `before`. With progress 0.25 and a
    // step from 1.9 to 2.3, ceil(1.65) is 2, so it is due at 2.25 and gets called.
    const float due = event.progress + (clip.loops ? std::ceil(before - event.progress) : 0);
    // The end is left out, so an event exactly at `after` is called in the next step and not
    // twice.
    if (before <= due && due < after) Guarded(event.call);
  }
  // A frame late, so that whoever waits for the end of the state gets to see it.
  if (before >= 1 && layer.current == state && !clip.next.empty()) Play(clip.next, index);
}

void Animator::AdvanceAll() {
  ForEach([](Animator& animator) {
    // A callback of one layer may disable the animator, and then the remaining layers stay as they
    // are.
    for (size_t i = 0; i < animator._layers.size() && animator.IsLive(); ++i) {
      Guarded([&] { animator.Advance(static_cast<int>(i)); });
    }
  });
}

}  // namespace engine
