// What a container skin and a theme skin consist of. Each is the component on the root of the
// skin's template; the stage makes a copy of that, which lives with the scene.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "foundation/prelude.h"

namespace engine {
class Material;
}

namespace pellow::Rozev::SortPuzzle {

/// Which body a container wears.
enum class RootContainerType { Nuts = 0, Screw = 1 };

class ContainerSkinMaterials : public Component {
 public:
  // Wired by the template.
  std::shared_ptr<Material> BaseMaterial;
  std::shared_ptr<Material> ShaftMaterial;
  std::shared_ptr<Material> TopMaterial;
  SortPuzzle::RootContainerType RootContainerType = SortPuzzle::RootContainerType::Nuts;
};

class ThemeSkinMaterials : public Component {
 public:
  const std::shared_ptr<Material>& FloorMaterial() const { return _floorMaterial; }

  // Wired by the template.
  std::shared_ptr<Material> _floorMaterial;
};

}  // namespace pellow::Rozev::SortPuzzle
