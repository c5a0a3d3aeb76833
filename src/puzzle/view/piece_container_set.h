// The body of a container, which can be rebuilt at another length, and the parts of it that take
// the materials of a skin. The container's view owns them.
#pragma once

#include <vector>

#include "engine/core/template.h"
#include "puzzle/view/skin_materials.h"

namespace pellow::Rozev::SortPuzzle {

/// A threaded part of a bolt, with its top.
class ContainerScrewView : public Component {
 public:
  void SetupContainerSkin(const ContainerSkinMaterials& containerSkinMaterials);

  // Wired by the template.
  Ref<Object> _topParts;
};

/// On the root of a body that consists of a base and threaded parts.
class NutBoltSetView : public Component {
 public:
  // Wired by the template.
  Ref<Object> BottomTransform;
  std::vector<Ref<Object>> ScrewTransforms;
};

class PieceContainerSet : public Component {
 public:
  /// A length for which there is no template leaves the body empty.
  void SetLength(int length);
  /// Null for a body that takes no skin.
  const NutBoltSetView* BoltSet() const { return _nutBoltSetView; }
  Vec3 GetAddContainerButtonPosition() const;

  // Wired by the template.
  Ref<Object> _instantiateParent;
  int _currentLength = 0;
  /// The first is for a length of 1.
  std::vector<TemplatePtr> _containerPrefabs;
  Ref<Object> _addContainerButtonPosition;  ///< Optional.

 protected:
  void OnCreate() override { _nutBoltSetView = _instantiateParent->FindBelow<NutBoltSetView>(); }

 private:
  Ref<NutBoltSetView> _nutBoltSetView;
};

}  // namespace pellow::Rozev::SortPuzzle
