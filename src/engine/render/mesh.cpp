/*
 * Builds, joins and measures triangle meshes as plain values. The plane and the sphere are made on
 * the first call and then shared by all callers.
 */
#include "engine/render/mesh.h"

#include <cmath>

namespace engine {
namespace {

Mesh MakeSphere() {
  constexpr uint32_t kRings = 10, kSegments = 16;
  Mesh mesh{.name = "Sphere"};
  for (uint32_t ring = 0; ring <= kRings; ++ring) {
    for (uint32_t segment = 0; segment <= kSegments; ++segment) {
      const Vec2 uv{1.f * segment / kSegments, 1.f * ring / kRings};
      const Vec3 normal = Euler(uv.y * 180, uv.x * 360, 0) * kUp;
      mesh.vertices.push_back({normal / 2.f, normal, uv});
      // The last ring and segment only close the grid, so they start no quads. A ring has 17
      // vertices, the last at the first one's place but with u = 1, which lets a texture meet
      // itself. Ring 1, segment 2 is vertex 19, with 36 below it.
      if (ring == kRings || segment == kSegments) continue;
      const uint32_t here = ring * (kSegments + 1) + segment, below = here + kSegments + 1;
      mesh.indices.insert(mesh.indices.end(), {here, below, below + 1, here, below + 1, here + 1});
    }
  }
  return mesh;
}

}  // namespace

Bounds Mesh::GetBounds() const {
  if (vertices.empty()) return {};
  // Starting from a vertex, not from zero, keeps the origin out of the box of a mesh that lies
  // away from it.
  Vec3 min = vertices.front().position, max = min;
  for (const Vertex& vertex : vertices) {
    min = glm::min(min, vertex.position);
    max = glm::max(max, vertex.position);
  }
  return {(min + max) / 2.f, (max - min) / 2.f};
}

void Mesh::Append(const Mesh& other, const Mat4& placement) {
  const auto first = static_cast<uint32_t>(vertices.size());
  // The inverse transpose keeps normals at right angles to their surfaces under uneven scaling.
  const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(placement)));
  for (Vertex vertex : other.vertices) {
    vertex.position = placement * Vec4(vertex.position, 1);
    vertex.normal = UnitOrZero(turn * vertex.normal);
    vertices.push_back(vertex);
  }
  for (uint32_t index : other.indices) indices.push_back(first + index);
}

MeshPtr PlaneMesh() {
  static const MeshPtr plane = std::make_shared<Mesh>(Mesh{"Plane",
                                                           {{{-5, 0, 5}, kUp, {0, 0}},
                                                            {{5, 0, 5}, kUp, {1, 0}},
                                                            {{5, 0, -5}, kUp, {1, 1}},
                                                            {{-5, 0, -5}, kUp, {0, 1}}},
                                                           {0, 1, 2, 0, 2, 3}});
  return plane;
}

MeshPtr SphereMesh() {
  static const MeshPtr sphere = std::make_shared<Mesh>(MakeSphere());
  return sphere;
}

}  // namespace engine
