// The standard easing curves, and curves through keyframes. Plain values.
#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

// clang-format off
enum class Ease {
  Unset,  ///< The default, which is OutQuad.
  Linear,
  InSine,    OutSine,    InOutSine,
  InQuad,    OutQuad,    InOutQuad,
  InCubic,   OutCubic,   InOutCubic,
  InQuart,   OutQuart,   InOutQuart,
  InQuint,   OutQuint,   InOutQuint,
  InExpo,    OutExpo,    InOutExpo,
  InCirc,    OutCirc,    InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack,    OutBack,    InOutBack,
  InBounce,  OutBounce,  InOutBounce,
};
// clang-format on

/// Exactly 0 up to the start and exactly 1 from the end on; in between it may overshoot.
float Eased(Ease ease, float progress);

/// A value over time. Before the first key and after the last it stands still.
class Curve {
 public:
  struct Key {
    float time;
    float value;
    Ease ease = Ease::InOutSine;  ///< Of the way to this key from the one before.
  };

  Curve() = default;
  /// The keys are in order of time.
  Curve(std::initializer_list<Key> keys) : _keys(keys) {}

  float Evaluate(float time) const;

 private:
  std::vector<Key> _keys;
};

}  // namespace engine
