#include "engine/core/math.h"

#include <cmath>
#include <limits>

namespace engine {

Quat Euler(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) *
         glm::angleAxis(angles.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  const float x = std::asin(std::clamp(-m[2][1], -1.f, 1.f));
  // Looking straight up or down, y and z turn about the same axis: y takes all of it.
  if (std::abs(m[2][1]) > 0.999999f) return glm::degrees(Vec3(x, std::atan2(-m[0][2], m[0][0]), 0));
  return glm::degrees(Vec3(x, std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])));
}

Vec3 UnitOrZero(Vec3 vector) {
  const float length = glm::length(vector);
  return length > 1e-5f ? vector / length : Vec3(0);
}

bool Approximately(float a, float b) {
  const float tolerance = std::max(1e-6f * std::max(std::abs(a), std::abs(b)),
                                   8 * std::numeric_limits<float>::denorm_min());
  return std::abs(a - b) <= tolerance;
}

}  // namespace engine
