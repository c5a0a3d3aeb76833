// A shape made of triangles. A plain value while it is being made; once it is drawn it is shared
// and no longer changes, so a changed shape is a new mesh.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Vertex {
  Vec3 position{0};
  Vec3 normal = kUp;
  Vec2 uv{0};
  float shade = 1;  ///< How much of the light reaches it: baked occlusion.
};

struct Mesh {
  std::string name;
  std::vector<Vertex> vertices;
  /// Three to a triangle a, b, c, whose front is the side that cross(b - a, c - a) points to.
  std::vector<uint32_t> indices;

  size_t TriangleCount() const { return indices.size() / 3; }
  Bounds GetBounds() const;

  /// Adds the triangles of `other`, moved by `placement`.
  void Append(const Mesh& other, const Mat4& placement = Mat4(1));
};

using MeshPtr = std::shared_ptr<const Mesh>;

/// A square in the x-z plane that faces up; x and z run from -5 to 5.
MeshPtr PlaneMesh();

/// A sphere of diameter 1.
MeshPtr SphereMesh();

}  // namespace engine
