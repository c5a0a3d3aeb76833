/*
 * Finds what a ray hits first. Raycast() keeps the smallest distance that Intersect() reports, and
 * Intersect() brings the ray into the box's own frame and clips it against three pairs of faces.
 */
#include "engine/render/collider.h"

#include <limits>

namespace engine {

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
  const Mat4& localToWorld = GetObject().LocalToWorld();
  // An object scaled flat has no inverse and cannot be hit.
  if (glm::determinant(localToWorld) == 0) return std::nullopt;
  const Mat4 toLocal = glm::inverse(localToWorld);
  const Vec3 origin = Vec3(toLocal * Vec4(ray.origin, 1)) - center;
  // Left unnormalized, so that a distance along the local ray is also one along the world ray.
  const Vec3 direction = toLocal * Vec4(ray.direction, 0);

  float enter = -std::numeric_limits<float>::infinity(), leave = -enter;
  for (int axis = 0; axis < 3; ++axis) {
    const float half = size[axis] / 2;
    // A ray parallel to these faces either misses outright or is not limited by them.
    if (direction[axis] == 0) {
      if (std::abs(origin[axis]) > half) return std::nullopt;
      continue;
    }
    const float a = (-half - origin[axis]) / direction[axis];
    const float b = (half - origin[axis]) / direction[axis];
    // From z = -5 towards +z, a box of size 2 is entered at 4 and left at 6.
    enter = std::max(enter, std::min(a, b));
    leave = std::min(leave, std::max(a, b));
  }
  // A negative entry means that the ray starts inside the box or that the box lies behind it.
  if (enter < 0 || enter > leave) return std::nullopt;
  return enter;
}

std::optional<RayHit> Raycast(const Ray& ray, LayerMask layers) {
  std::optional<RayHit> nearest;
  BoxCollider::ForEach([&](BoxCollider& collider) {
    if (!collider.IsLive() || !(layers & MaskOf(collider.GetObject().GetLayer()))) return;
    const std::optional<float> distance = collider.Intersect(ray);
    if (distance && (!nearest || *distance < nearest->distance)) {
      nearest = {&collider.GetObject(), ray.At(*distance), *distance};
    }
  });
  return nearest;
}

}  // namespace engine
