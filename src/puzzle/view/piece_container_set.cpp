/*
 * Rebuilds a container's body from the template for its length, and puts a skin's materials on the
 * threaded parts.
 */
#include "puzzle/view/piece_container_set.h"

namespace pellow::Rozev::SortPuzzle {

void ContainerScrewView::SetupContainerSkin(const ContainerSkinMaterials& containerSkinMaterials) {
  Dress(&GetObject(), containerSkinMaterials.ShaftMaterial);
  Dress(_topParts, containerSkinMaterials.TopMaterial);
}

void PieceContainerSet::SetLength(int length) {
  // The length is stored even if no template fits it, so a repeated request does nothing.
  if (std::exchange(_currentLength, length) == length) return;
  for (Object* child : _instantiateParent->Children()) child->Destroy();

  // The old view belonged to the destroyed children; BoltSet() stays null unless the new body has
  // one.
  _nutBoltSetView = {};
  if (length < 1 || length > std::ssize(_containerPrefabs)) return;
  const TemplatePtr& body = _containerPrefabs[length - 1];
  if (body) _nutBoltSetView = Instantiate(body, _instantiateParent).Find<NutBoltSetView>();
}

Vec3 PieceContainerSet::GetAddContainerButtonPosition() const {
  return (_addContainerButtonPosition ? *_addContainerButtonPosition : GetObject()).Position();
}

}  // namespace pellow::Rozev::SortPuzzle
