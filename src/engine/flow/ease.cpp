/*
 * Computes easing curves from one In formula per family, and reads keyframed curves by easing
 * between neighbouring keys. Eased() settles the ends itself, then mirrors the In formula to get
 * the Out and InOut variants. Curve::Evaluate() finds the two keys around a time and passes the
 * way between them through Eased().
 */
#include "engine/flow/ease.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace engine {
namespace {

float Bounce(float t) {
  const auto hop = [t](float middle, float floor) {
    // 7.5625 is 2.75 squared, so with u = 2.75 * t a hop is (u - middle)² + floor. Neighbours meet
    // at 1: at u = 2, both 0.5² + 0.75 and 0.25² + 0.9375 give it.
    return 7.5625f * (t - middle / 2.75f) * (t - middle / 2.75f) + floor;
  };
  if (t < 1 / 2.75f) return hop(0, 0);
  if (t < 2 / 2.75f) return hop(1.5f, 0.75f);
  if (t < 2.5f / 2.75f) return hop(2.25f, 0.9375f);
  return hop(2.625f, 0.984375f);
}

/// The In curve of a family; its Out and InOut curves are mirror images of it. By convention the
/// two overshooting families swing wider when they are `halved` for InOut.
float EaseIn(Ease family, float t, bool halved) {
  const float overshoot = halved ? 1.70158f * 1.525f : 1.70158f;
  const float period = halved ? 0.45f : 0.3f;
  switch (family) {
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::InQuad: return t * t;
    case Ease::InCubic: return t * t * t;
    case Ease::InQuart: return t * t * t * t;
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::InExpo: return std::exp2(10 * (t - 1));
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::InElastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / period);
    case Ease::InBack: return t * t * ((overshoot + 1) * t - overshoot);
    case Ease::InBounce: return 1 - Bounce(1 - t);
    default: return t;
  }
}

}  // namespace

float Eased(Ease ease, float progress) {
  // The formulas need not hit the ends: InExpo at 0 would give 2^-10, about 0.001.
  if (progress <= 0 || progress >= 1 || ease == Ease::Linear) return Clamp01(progress);
  if (ease == Ease::Unset) ease = Ease::OutQuad;

  enum Variant { In, Out, InOut };
  // Relies on the enum listing In, Out, InOut in threes from InSine on. OutQuad is 6 and InSine 2,
  // so the variant is 4 % 3 = 1, and the family is 5, InQuad.
  const int variant = (static_cast<int>(ease) - static_cast<int>(Ease::InSine)) % 3;
  const auto family = static_cast<Ease>(static_cast<int>(ease) - variant);
  if (variant == In) return EaseIn(family, progress, false);
  if (variant == Out) return 1 - EaseIn(family, 1 - progress, false);
  // Each half runs the In curve at double speed and half height: InOutQuad gives 0.125 at 0.25 and
  // 0.875 at 0.75.
  return progress < 0.5f ? EaseIn(family, 2 * progress, true) / 2
                         : 1 - EaseIn(family, 2 - 2 * progress, true) / 2;
}

float Curve::Evaluate(float time) const {
  if (_keys.empty()) return 0;
  // The first key later than `time`. A time right on a key therefore takes that key as `previous`,
  // and the division below never meets two equal times.
  const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
  if (next == _keys.begin()) return next->value;
  const Key& previous = next[-1];
  if (next == _keys.end()) return previous.value;
  const float progress = (time - previous.time) / (next->time - previous.time);
  return Lerp(previous.value, next->value, Eased(next->ease, progress));
}

}  // namespace engine
