// What a container skin and a theme skin consist of. Each is the component on the root of the
// skin's template; the stage makes a copy of that, which lives with the scene.
#pragma once

#include "engine/core/object.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/prelude.h"

namespace pellow::Rozev::SortPuzzle {

/// Which body a container wears.
enum class RootContainerType { Nuts = 0, Screw = 1 };

class ContainerSkinMaterials : public Component {
 public:
  // Wired by the template.
  MaterialPtr BaseMaterial;
  MaterialPtr ShaftMaterial;
  MaterialPtr TopMaterial;
  SortPuzzle::RootContainerType RootContainerType = SortPuzzle::RootContainerType::Nuts;
};

class ThemeSkinMaterials : public Component {
 public:
  const MaterialPtr& FloorMaterial() const { return _floorMaterial; }

  // Wired by the template.
  MaterialPtr _floorMaterial;
};

/// Gives `part` the material. A part that is missing or draws nothing is skipped.
inline void Dress(const Object* part, const MaterialPtr& material) {
  if (auto* renderer = part ? part->Find<MeshRenderer>() : nullptr) renderer->SetMaterial(material);
}

}  // namespace pellow::Rozev::SortPuzzle
