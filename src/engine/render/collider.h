// Shapes that a ray can hit. There is no other physics.
#pragma once

#include <optional>

#include "engine/core/object.h"

namespace engine {

/// A box in its object's own frame.
class BoxCollider : public Component, public Roster<BoxCollider> {
 public:
  explicit BoxCollider(Vec3 center = Vec3(0), Vec3 size = Vec3(1)) : center(center), size(size) {}

  /// How far along the ray it enters the box. A ray that starts inside misses.
  std::optional<float> Intersect(const Ray& ray) const;

  Vec3 center, size;
};

struct RayHit {
  Object* object;
  Vec3 point;
  float distance;
};

/// The nearest live collider along the ray.
std::optional<RayHit> Raycast(const Ray& ray, LayerMask layers = kAllLayers);

}  // namespace engine
