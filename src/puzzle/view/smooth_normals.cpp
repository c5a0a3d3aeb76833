/*
 * Swaps the meshes below an object for copies with recalculated normals and puts the originals
 * back on destruction. OnCreate() fills mfs and originalMeshes in step, so one index serves both.
 * Smooth() copies from the originals each time, and OnFrame() calls it again only when `angle` has
 * changed.
 */
#include "puzzle/view/smooth_normals.h"

#include <array>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/object.h"

namespace pellow::Rozev::SortPuzzle {
namespace {

/// A position, coarse enough for corners that meet to be equal.
using VertexKey = std::array<int64_t, 3>;

// Rounds to steps of 0.00001: x of 1 and 1.000001 both give 100000 and so meet.
VertexKey KeyOf(Vec3 position) {
  constexpr float Tolerance = 100000;
  const Vec3 scaled = position * Tolerance;
  return {std::llrint(scaled.x), std::llrint(scaled.y), std::llrint(scaled.z)};
}

struct Fnv1 {
  size_t operator()(const VertexKey& key) const {
    uint32_t hash = 2166136261;
    // Only the low 32 bits of each part are hashed. Keys that collide cost time, not correctness,
    // as the map still compares them whole.
    for (const int64_t part : key) hash = hash * 16777619 ^ static_cast<uint32_t>(part);
    return hash;
  }
};

}  // namespace

void NormalSolver::RecalculateNormals(Mesh& mesh, float angle) {
  std::vector<Vertex> corners;
  for (const uint32_t index : mesh.indices) corners.push_back(mesh.vertices.at(index));

  std::vector<Vec3> faceNormals;
  // Indices left over after the last whole triangle form no face, and their corners keep the
  // normals they had.
  for (size_t i = 0; i + 2 < corners.size(); i += 3) {
    const Vec3 a = corners[i].position, b = corners[i + 1].position, c = corners[i + 2].position;
    faceNormals.push_back(UnitOrZero(glm::cross(b - a, c - a)));
  }
  std::unordered_map<VertexKey, std::vector<size_t>, Fnv1> meetings;
  for (size_t i = 0; i < faceNormals.size() * 3; ++i) {
    meetings[KeyOf(corners[i].position)].push_back(i);
  }

  // The cosine falls as the angle grows, so "within the angle" means a dot product at or above it.
  // At 60 degrees the threshold is 0.5; cube faces, with a dot product of 0, keep their hard edge.
  const float threshold = std::cos(glm::radians(angle));
  for (const auto& [key, meeting] : meetings) {
    for (const size_t corner : meeting) {
      Vec3 sum{0};
      for (const size_t other : meeting) {
        const Vec3 normal = faceNormals[other / 3];
        // The corner's own face counts regardless, since rounding could push its dot product with
        // itself below a threshold near 1.
        if (other == corner || glm::dot(normal, faceNormals[corner / 3]) >= threshold) {
          sum += normal;
        }
      }
      corners[corner].normal = UnitOrZero(sum);
    }
  }
  mesh.vertices = std::move(corners);
  // Each index now names its own corner: a quad of 4 vertices and 6 indices ends with 6 vertices.
  std::iota(mesh.indices.begin(), mesh.indices.end(), 0);
}

void SmoothNormals::CopyMesh(const Mesh* source, Mesh* destination) {
  if (!source) throw std::invalid_argument("source");
  if (!destination) throw std::invalid_argument("destination");
  *destination = *source;
}

void SmoothNormals::OnCreate() {
  for (MeshRenderer* renderer : GetObject().FindAllBelow<MeshRenderer>()) {
    mfs.emplace_back(renderer);
    originalMeshes.push_back(renderer->mesh);
  }
  Smooth();
}

void SmoothNormals::OnFrame() {
  if (!Approximately(angle, _lastAngle)) Smooth();
}

void SmoothNormals::OnDestroy() {
  for (size_t i = 0; i < mfs.size(); ++i) {
    if (mfs[i]) mfs[i]->mesh = originalMeshes[i];
  }
}

void SmoothNormals::Smooth() {
  _lastAngle = angle;
  for (size_t i = 0; i < mfs.size(); ++i) {
    // The renderer may have been destroyed since OnCreate(); its slot stays, so the two lists
    // remain aligned.
    if (!mfs[i]) continue;
    const auto copy = std::make_shared<Mesh>();
    CopyMesh(originalMeshes[i].get(), copy.get());
    NormalSolver::RecalculateNormals(*copy, angle);
    mfs[i]->mesh = copy;
  }
}

}  // namespace pellow::Rozev::SortPuzzle
