// Recolours shared materials for one stage and remembers how they were. Process-wide, like the
// materials themselves.
#pragma once

#include <map>
#include <memory>

#include "foundation/singleton.h"

namespace engine {
class Material;
}

namespace pellow::Rozev::SortPuzzle {

struct MaterialPropertyChangerProperties {
  engine::Color Color;
  float Metallic = 0;
  float Glossiness = 0;
  bool EmissionEnabled = false;
  engine::Color EmissionColor;
};

class MaterialPropertyChanger : public Singleton<MaterialPropertyChanger> {
 public:
  void ChangeMaterialProperties(const std::shared_ptr<Material>& material,
                                const MaterialPropertyChangerProperties& props);
  /// Gives every material what it had before its first change.
  void RestoreAll();

 private:
  std::map<std::shared_ptr<Material>, MaterialPropertyChangerProperties> _originalProperties;
};

}  // namespace pellow::Rozev::SortPuzzle
