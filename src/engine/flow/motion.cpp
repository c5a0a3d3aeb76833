/*
 * Builds tweens that move, scale or turn an object through the getters and setters of its
 * Transform. The vector and axis helpers turn a pair of member functions into the callbacks that
 * TweenTo() takes, and the public functions choose the pair. The rotations supply their own step
 * function instead. The callbacks refer to the object and do not copy it.
 */
#include "engine/flow/motion.h"

#include <cmath>

namespace engine {
namespace {

using Getter = Vec3 (Transform::*)() const;
using Setter = void (Transform::*)(Vec3);

Tween TweenVector(Object& object, Getter get, Setter set, Vec3 to, float duration) {
  return TweenTo(
      object, [&object, get] { return (object.*get)(); },
      [&object, set](Vec3 value) { (object.*set)(value); }, to, duration);
}

Tween TweenAxis(Object& object, Getter get, Setter set, Axis axis, float to, float duration) {
  const int index = static_cast<int>(axis);
  const auto setAxis = [=, &object](float value) {
    // Reads the whole vector afresh at each step and replaces one number, so tweens on different
    // axes of one object can run side by side.
    Vec3 vector = (object.*get)();
    vector[index] = value;
    (object.*set)(vector);
  };
  return TweenTo(
      object, [=, &object] { return (object.*get)()[index]; }, setAxis, to, duration);
}

}  // namespace

Tween TweenPosition(Object& object, Vec3 to, float duration) {
  return TweenVector(object, &Transform::Position, &Transform::SetPosition, to, duration);
}

Tween TweenLocalPosition(Object& object, Vec3 to, float duration) {
  return TweenVector(object, &Transform::LocalPosition, &Transform::SetLocalPosition, to, duration);
}

Tween TweenPosition(Object& object, Axis axis, float to, float duration) {
  return TweenAxis(object, &Transform::Position, &Transform::SetPosition, axis, to, duration);
}

Tween TweenLocalPosition(Object& object, Axis axis, float to, float duration) {
  return TweenAxis(object, &Transform::LocalPosition, &Transform::SetLocalPosition, axis, to,
                   duration);
}

Tween TweenScale(Object& object, Vec3 to, float duration) {
  // SetLocalScale is overloaded; the Setter parameter type picks the version that takes a Vec3.
  return TweenVector(object, &Transform::LocalScale, &Transform::SetLocalScale, to, duration);
}

Tween TweenScale(Object& object, float to, float duration) {
  return TweenScale(object, Vec3(to), duration);
}

Tween TweenLocalEuler(Object& object, Vec3 from, Vec3 to, float duration) {
  // Runs over the angles and not over quaternions, so a way from 0 to 360 degrees is a full turn
  // although both ends are the same rotation.
  return TweenBetween(object, from, to, duration,
                      [&object](Vec3 angles) { object.SetLocalRotation(Euler(angles)); });
}

Tween PunchRotation(Object& object, Vec3 degrees, float duration, int vibrato, float elasticity) {
  // A swing is half a sine wave. Vibrato 10 over 0.5 seconds gives 5; rounding down to a whole
  // number lets the sine end at zero, and at least two swings go once to each side.
  const float swings = std::max(2.f, std::floor(vibrato * duration));
  // Each step starts from this rotation, not from the last one, so rounding does not add up.
  const Quat rest = object.LocalRotation();
  const auto swing = [=, &object](float progress) {
    // The second factor shrinks the swings evenly to nothing at the end.
    const float wave = std::sin(progress * swings * kPi) * (1 - progress);
    // Elasticity weighs only the swings away from `degrees`: at 0 the object just returns to rest,
    // at 1 it swings back in full.
    object.SetLocalRotation(rest * Euler(degrees * (wave < 0 ? wave * elasticity : wave)));
  };
  // Linear, because the wave already has its shape and another curve would space the swings
  // unevenly.
  return Tween(object, duration, swing).SetEase(Ease::Linear).OnEnd([rest, &object] {
    // Puts back the exact starting rotation, without what the sine leaves over by rounding.
    object.SetLocalRotation(rest);
  });
}

}  // namespace engine
