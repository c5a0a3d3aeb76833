// Rounds off the shading of the meshes below an object, on copies of them, while the component
// lives.
#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"
#include "foundation/prelude.h"

namespace pellow::Rozev::SortPuzzle {

namespace NormalSolver {

/// Gives every corner a vertex of its own, whose normal is the mean of the triangles that meet
/// there within `angle` degrees of its own.
void RecalculateNormals(Mesh& mesh, float angle);

}  // namespace NormalSolver

class SmoothNormals : public Component {
 public:
  /// Throws std::invalid_argument, naming the one that is null.
  static void CopyMesh(const Mesh* source, Mesh* destination);

  // Wired by the template.
  float angle = 60;

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  void Smooth();

  std::vector<Ref<MeshRenderer>> mfs;
  std::vector<MeshPtr> originalMeshes;
  float _lastAngle = 0;
};

}  // namespace pellow::Rozev::SortPuzzle
