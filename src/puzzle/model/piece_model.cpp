/*
 * Passes a piece's state on to its view, and lets either half of a plate act for both by sending
 * plate effects to the left half's view.
 */
#include "puzzle/model/piece_model.h"

#include "puzzle/view/piece_view.h"

namespace pellow::Rozev::SortPuzzle {

void PieceModel::Setup(int skinId, NutMoveType nutMoveType,
                       HiddenGimmickShapeType hiddenGimmickShapeType) {
  _skinId.SetValue(skinId);
  _view->Setup(skinId, _typeId, nutMoveType, hiddenGimmickShapeType);
}

void PieceModel::SetHiddenStatus(bool isHidden, bool animation) {
  if (isHidden == _isHidden) return;
  _isHidden = isHidden;
  _view->SetHidden(isHidden, animation);
}

void PieceModel::ShowPlate(bool isShow) { _view->ShowPlate(isShow); }

void PieceModel::DoVibratePlate() { LeftHalf()._view->DoVibratePlate(); }

void PieceModel::RemovePlate() {
  if (!HasPlate()) return;
  LeftHalf()._view->RemovePlateWithMotion();
  // Cleared last and on both halves: LeftHalf() reads this type, and a right half already set to
  // None would resolve to itself.
  _plateGimmickTypeId = _platePairModel->_plateGimmickTypeId = PlateGimmickType::None;
}

PieceModel& PieceModel::LeftHalf() {
  return _plateGimmickTypeId == PlateGimmickType::Right ? *_platePairModel : *this;
}

}  // namespace pellow::Rozev::SortPuzzle
