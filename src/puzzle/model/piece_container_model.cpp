/*
 * Holds the rules for taking pieces off a stack, adding them and telling whether the stack is
 * finished. The list runs from bottom to top, so its last piece is the one that moves. RemoveTop()
 * and PutPiece() respect plates and capacity, while TakeBack() and OverwriteContainPieces() change
 * the list without asking. Pieces are only pointed to; none is created or deleted here.
 */
#include "puzzle/model/piece_container_model.h"

#include <algorithm>

#include "foundation/audio_manager.h"
#include "integration/vibrate_manager.h"
#include "puzzle/view/piece_container_view.h"
#include "puzzle/view/piece_view.h"

namespace pellow::Rozev::SortPuzzle {

void PieceContainerModel::Setup(Ref<PieceContainerView> view, std::vector<PieceModel*> pieces,
                                int clearPieceCount) {
  _containPieces.Assign(std::move(pieces));
  Setup(std::move(view), clearPieceCount);
}

void PieceContainerModel::Setup(Ref<PieceContainerView> view, int clearPieceCount) {
  _view = std::move(view);
  // The count is static, so the latest Setup() of any container decides it for all of them.
  _clearPieceCount = clearPieceCount;
}

bool PieceContainerModel::IsCleared() const { return MoveRule::IsCleared(*this, _clearPieceCount); }

bool PieceContainerModel::CheckClearCondition(int clearPieceCount) const {
  return Count() == clearPieceCount && IsOneColorContains() && !IsContainHiddenPiece();
}

bool PieceContainerModel::IsOneColorContains() const {
  const auto matchesTop = [this](const PieceModel* piece) {
    return piece->TypeId() == Top()->TypeId();
  };
  // all_of is true for an empty list; the count test is what keeps an empty container from passing
  // as one colour.
  return Count() > 0 && std::ranges::all_of(_containPieces, matchesTop);
}

bool PieceContainerModel::IsContainHiddenPiece() const {
  return std::ranges::any_of(_containPieces, &PieceModel::IsHidden);
}

bool PieceContainerModel::IsContainPlate() const {
  return std::ranges::any_of(_containPieces, &PieceModel::HasPlate);
}

PieceModel* PieceContainerModel::RemoveTop() {
  PieceModel* top = Top();
  if (!top) return nullptr;
  // A plate leaves the stack as it was: the player gets sound, vibration and a rattle, and the
  // caller gets null.
  if (top->HasPlate()) {
    QXAudioManager::I()->PlayPlateHitSe();
    QXVibrateManager::I()->PlayVibrate(VibrateType::Medium);
    top->DoVibratePlate();
    return nullptr;
  }
  _containPieces.Remove(top);
  return top;
}

void PieceContainerModel::PutPiece(PieceModel& piece) {
  // A full container refuses without a sign, so a caller that has already taken the piece off
  // another stack must ask IsMax() first, or the piece ends up in neither.
  if (!IsMax()) _containPieces.Add(&piece);
}

void PieceContainerModel::TakeBack(PieceModel& piece, PieceContainerModel& other) {
  _containPieces.Add(&piece);
  other._containPieces.Remove(&piece);
}

void PieceContainerModel::OverwriteContainPieces(std::vector<PieceModel*> pieces) {
  _containPieces.Assign(std::move(pieces));
  _view->CheckDisableClearEffect();
}

void PieceContainerModel::OpenAllHiddenPieces() {
  for (PieceModel* piece : _containPieces) piece->SetHiddenStatus(false, true);
}

void PieceContainerModel::SeatPieceViews() const {
  // The list index is the slot, so the bottom piece sits at slot 0.
  for (int slot = 0; slot < Count(); ++slot) _containPieces[slot]->View()->SeatAt(*_view, slot);
}

}  // namespace pellow::Rozev::SortPuzzle
