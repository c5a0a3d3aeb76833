// Draws a mesh at its object's place, for every camera that sees the object's layer.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

class MeshRenderer : public Component, public Roster<MeshRenderer> {
 public:
  MeshRenderer() = default;
  MeshRenderer(MeshPtr mesh, MaterialPtr material)
      : mesh(std::move(mesh)), materials{std::move(material)} {}

  /// The first of the materials.
  MaterialPtr GetMaterial() const { return materials.empty() ? nullptr : materials.front(); }
  void SetMaterial(MaterialPtr material) {
    if (materials.empty()) materials.emplace_back();
    materials.front() = std::move(material);
  }

  MeshPtr mesh;
  /// Each covers the whole mesh. Null ones are skipped.
  std::vector<MaterialPtr> materials;
  /// What is set here takes the place of the materials' own values.
  PropertyBlock properties;
};

}  // namespace engine
