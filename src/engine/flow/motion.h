// Tweens that move, turn and scale an object. Each is owned by the object that it animates.
#pragma once

#include "engine/core/object.h"
#include "engine/flow/tween.h"

namespace engine {

enum class Axis { X, Y, Z };

Tween TweenPosition(Object& object, Vec3 to, float duration);
Tween TweenLocalPosition(Object& object, Vec3 to, float duration);

/// Along one axis, leaving the other two to whatever else moves the object.
Tween TweenPosition(Object& object, Axis axis, float to, float duration);
Tween TweenLocalPosition(Object& object, Axis axis, float to, float duration);

Tween TweenScale(Object& object, Vec3 to, float duration);
Tween TweenScale(Object& object, float to, float duration);

/// Through the Euler angles in between, so it can turn by more than a full circle.
Tween TweenLocalEuler(Object& object, Vec3 from, Vec3 to, float duration);

/// A jolt by `degrees` that swings out and comes to rest where it began, also when it is killed.
/// `vibrato` is swings per second; `elasticity`, from 0 to 1, is how far they overshoot backwards.
Tween PunchRotation(Object& object, Vec3 degrees, float duration, int vibrato, float elasticity);

}  // namespace engine
