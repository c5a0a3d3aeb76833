// Small sums on colours, numbers, vectors and lists.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <string_view>

#include "engine/core/random.h"
#include "foundation/prelude.h"

namespace pellow {

namespace Utility {

/// The colour with the given channels replaced.
inline Color CopyColor(Color color, std::optional<float> r = {}, std::optional<float> g = {},
                       std::optional<float> b = {}, std::optional<float> a = {}) {
  return {r.value_or(color.r), g.value_or(color.g), b.value_or(color.b), a.value_or(color.a)};
}

/// Turns the hue by `shiftRate` full circles; the result is opaque.
Color ShiftHue(Color color, float shiftRate);

template <class List>
List& Shuffle(List& arr) {
  for (int n = static_cast<int>(arr.size()); n > 1; --n) {
    std::swap(arr[Random::Range(0, n)], arr[n - 1]);
  }
  return arr;
}

inline double LerpUnclampedDouble(double a, double b, double t) { return a + (b - a) * t; }
inline double LerpDouble(double a, double b, double t) {
  return LerpUnclampedDouble(a, b, std::clamp(t, 0.0, 1.0));
}

inline double InverseLerpUnclamped(double a, double b, double value) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  if (a == b) return a > value ? -kInfinity : kInfinity;
  return (value - a) / (b - a);
}
inline double InverseLerpDouble(double a, double b, double value) {
  return a == b ? 0 : std::clamp(InverseLerpUnclamped(a, b, value), 0.0, 1.0);
}

inline Vec3 Y0(Vec3 vec) { return {vec.x, 0, vec.z}; }
inline Vec2 XZ2(Vec3 vec) { return {vec.x, vec.z}; }
inline Vec3 XZ3(Vec2 vec) { return {vec.x, 0, vec.y}; }

/// The first index at which a predicate that is false and then true holds, or at which the element
/// is at least a value; the count when there is none.
template <class List, class Key>
int SearchSorted(const List& list, const Key& predicateOrValue) {
  const auto isBefore = [&](const auto& element) {
    if constexpr (std::is_invocable_v<Key, decltype(element)>) {
      return !predicateOrValue(element);
    } else {
      return element < predicateOrValue;
    }
  };
  return static_cast<int>(std::ranges::partition_point(list, isBefore) - std::begin(list));
}

}  // namespace Utility

namespace ColorExtension {

/// Opaque white when the code does not parse.
inline Color ConvertColorCodeToColor(std::string_view colorCode) {
  return ParseColor(colorCode).value_or(kWhite);
}

inline Color ToHDRColor(Color ldrColor, float intensity) {
  return (ldrColor * std::exp2(intensity)).WithAlpha(ldrColor.a);
}

}  // namespace ColorExtension

namespace SystemRandomExtension {

inline float NextFloat(std::mt19937& random, float min, float max) {
  return std::uniform_real_distribution<float>()(random) * (max - min) + min;
}

inline Vec3 NextVector3(std::mt19937& random, Vec3 min, Vec3 max) {
  return {NextFloat(random, min.x, max.x), NextFloat(random, min.y, max.y),
          NextFloat(random, min.z, max.z)};
}

}  // namespace SystemRandomExtension

enum class Direction { None = -1, Up, Right, Down, Left };

namespace DirectionExt {

inline Vec3 ObtainRotate(Direction value) {
  return value == Direction::Left ? -kUp : value == Direction::Right ? kUp : Vec3(0);
}

inline Direction ObtainReverse(Direction value) {
  if (value < Direction::Up || value > Direction::Left) return Direction::None;
  return static_cast<Direction>((static_cast<int>(value) + 2) % 4);
}

}  // namespace DirectionExt
}  // namespace pellow
