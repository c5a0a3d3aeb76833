// Vectors, rotations and the few shapes the engine speaks in. All are plain values.
//
// Space is x right, y up, z forward. Euler angles are degrees, applied about z, then x, then y.
#pragma once

#include <algorithm>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <numbers>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// An upright rectangle, from its bottom left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return Min() + Size() / 2.f; }
  /// The edges count as inside.
  bool Contains(Vec2 point) const {
    return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
  }
  bool operator==(const Rect&) const = default;
};

/// A box along the axes; `extents` is half its size.
struct Bounds {
  Vec3 center{0};
  Vec3 extents{0};
};

struct Ray {
  Vec3 origin{0};
  Vec3 direction = kForward;

  Vec3 At(float distance) const { return origin + direction * distance; }
};

Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }

/// The inverse of Euler(), with x within 90 degrees of zero and y and z within 180.
Vec3 EulerAngles(Quat rotation);

/// The unit vector along `vector`, or zero when it is too short to have a direction.
Vec3 UnitOrZero(Vec3 vector);

inline float SquaredDistance(Vec3 a, Vec3 b) { return glm::dot(a - b, a - b); }
inline float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

/// Whether two values differ by no more than rounding explains.
bool Approximately(float a, float b);

/// Not clamped, so that an ease may overshoot; exactly `to` at 1.
template <class T>
T Lerp(const T& from, const T& to, float fraction) {
  return from * (1 - fraction) + to * fraction;
}

}  // namespace engine
