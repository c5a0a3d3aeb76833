/*
 * Keeps the state of the board and moves it between known points: set up, played, undone, reset.
 * Pieces are owned by one list, while the containers, the piece in hand and the landing actions
 * refer to them by plain pointers, so a piece may be freed only after those have let go. Undo
 * records and the initial snapshot hold identifiers instead, which are looked up again on use.
 * Booster counts pass through two private setters that keep the observable and BoosterService
 * equal.
 */
#include "puzzle/model/sort_puzzle_model.h"

#include <algorithm>

#include "foundation/const.h"
#include "puzzle/view/piece_container_view.h"
#include "puzzle/view/stage_position_view.h"
#include "services/booster_service.h"
#include "services/parameter_service.h"
#include "services/player_service.h"

namespace pellow::Rozev::SortPuzzle {
namespace {

template <class Model>
Model* FindById(const std::vector<std::unique_ptr<Model>>& models, Guid uniqId) {
  const auto found = std::ranges::find(models, uniqId, &Model::UniqId);
  return found == models.end() ? nullptr : found->get();
}

/// Where the parameters ask for it, each stage refills a stock that has once run out.
int StartingCount(BoosterType type, const char* refillsKey, const char* countKey) {
  // Both conditions must hold for a refill; otherwise the stage goes on with the count that
  // BoosterService holds.
  const bool refills =
      ParameterService::I()->GetBool(refillsKey) && !BoosterService::I()->IsInitialCount(type);
  return refills ? ParameterService::I()->GetInt(countKey) : BoosterService::I()->GetCount(type);
}

}  // namespace

SortPuzzleModel::SortPuzzleModel(PuzzlePtr dto, ContainerList pieceContainers, PieceList pieces)
    : Pieces(std::move(pieces)) {
  Setup(std::move(dto), std::move(pieceContainers));
}

// Leaves Pieces alone: the constructor fills it beforehand, and a default-constructed model must
// be given its pieces separately. The switches are read once, so a parameter that changes later
// has no effect on this board until the next call.
void SortPuzzleModel::Setup(PuzzlePtr dto, ContainerList pieceContainers) {
  _puzzleDto = std::move(dto);
  PieceContainers = std::move(pieceContainers);

  const ParameterService& parameters = *ParameterService::I();
  EnableSameColorRule = parameters.IsEnableSameColorRule();
  EnableContinuousPieceMove = parameters.IsEnableContinuousPieceMove();
  IsShowConsecutiveClearResetConfirmPopup =
      parameters.GetBool(Const::IsShowClearCountResetConfirmPopup);
  EnableConsecutiveClear = parameters.GetBool(Const::EnableConsecutiveClear);
  FailPutPieceWaveAnimationPower = parameters.GetParam(Const::FailPutPieceWaveAnimationPower);

  // The warnings and guides below are confined to normal stages. As the test comes first, the
  // services are not even asked on other stages, whose CurrentOrder counts in a different list.
  const bool teaches = _puzzleDto->StageType == StageType::Normal;
  const int order = _puzzleDto->CurrentOrder;
  EnableWarningMaximum = teaches && PlayerService::I()->IsNeedWarningMaximum();
  EnableWarningSameColor = teaches && PlayerService::I()->IsNeedWarningSameColor(order);
  EnableIconGuideForWrongMove = teaches && parameters.IsEnableIconGuideForWrongMove(order);
  EnableTutorialFullIcon = teaches && parameters.IsTutorialFullIconNotice(order);
}

void SortPuzzleModel::Bind() {
  OnPieceViewMovedActionList.clear();
  for (const auto& view : _puzzleDto->StagePositionView->AllContainers()) {
    view->OnFinishMoveToContainer.Subscribe(this, [this](const PieceView* piece) {
      // The entry is taken out of the map before it runs, so it runs at most once, and the action
      // may register a new one for the same piece without losing it. A landing with no entry is
      // ignored.
      if (const auto entry = OnPieceViewMovedActionList.extract(piece)) entry.mapped()();
    });
  }
}

PieceModel* SortPuzzleModel::FindPiece(Guid uniqId) const { return FindById(Pieces, uniqId); }

PieceContainerModel* SortPuzzleModel::FindContainer(Guid uniqId) const {
  return FindById(PieceContainers, uniqId);
}

std::vector<PieceModel*> SortPuzzleModel::FetchAllActivatingPieces() const {
  std::vector<PieceModel*> pieces;
  for (const auto& container : PieceContainers) {
    std::ranges::copy(container->ContainPieces(), std::back_inserter(pieces));
  }
  return pieces;
}

// The undo stack and the revert stock start afresh even when there is no snapshot to restore. With
// one, the containers are refilled first and the stray pieces freed last.
void SortPuzzleModel::ResetPuzzleByItem() {
  _pieceMoveCaches.clear();
  _currentCacheOrder = 0;
  InitRevertItemCount();
  if (!InitStageCache) return;

  // The held piece may be among those freed at the end, so the pointer to it has to go first.
  SetNotPickingPiece();
  // No piece that is placed now will land.
  OnPieceViewMovedActionList.clear();
  for (const auto& [containerId, pieceIds] : *InitStageCache) {
    PieceContainerModel* container = FindContainer(containerId);
    if (!container) continue;
    std::vector<PieceModel*> pieces;
    for (const Guid pieceId : pieceIds) {
      if (PieceModel* piece = FindPiece(pieceId)) pieces.push_back(piece);
    }
    container->OverwriteContainPieces(std::move(pieces));
    container->SeatPieceViews();
  }

  // The loop above reaches only containers named in the snapshot. The added one is emptied here,
  // or a piece could sit in it and in its initial container at once.
  const PieceContainerView* added = _puzzleDto->StagePositionView->AddedContainerView();
  if (added && added->Model()) added->Model()->OverwriteContainPieces();

  const std::vector<PieceModel*> placed = FetchAllActivatingPieces();
  // Frees each piece that no container holds any more. This must follow all the refilling, since a
  // piece not yet put back would be destroyed here.
  std::erase_if(Pieces,
                [&](const auto& piece) { return !std::ranges::count(placed, piece.get()); });
}

void SortPuzzleModel::SetPickPiece(PieceModel& piece, PieceContainerModel& container) {
  if (IsPicking) return;
  IsPicking = true;
  PickingPiece = &piece;
  FromContainer = &container;
}

void SortPuzzleModel::SetNotPickingPiece() {
  IsPicking = false;
  PickingPiece = nullptr;
}

void SortPuzzleModel::AddPieceCache(const PieceMoveCache& cache) {
  _pieceMoveCaches.emplace_back(_currentCacheOrder, cache);
}

std::vector<PieceMoveCache> SortPuzzleModel::FetchLastPieceMoveCaches() {
  std::vector<PieceMoveCache> caches;
  // Records of one turn lie together at the end of the stack. With turns 1, 2, 2 and a current
  // number of 2, the loop takes both 2s and stops at 1; the number then drops to 1, ready for the
  // next undo. A turn without records gives an empty list, and the number still drops.
  while (!_pieceMoveCaches.empty() && _pieceMoveCaches.back().first == _currentCacheOrder) {
    caches.push_back(_pieceMoveCaches.back().second);
    _pieceMoveCaches.pop_back();
  }
  --_currentCacheOrder;
  return caches;
}

void SortPuzzleModel::InitRevertItemCount() {
  SetRevertItemCount(StartingCount(BoosterType::RevertMove, Const::RevertItemCountDefaultEnabled,
                                   Const::RevertItemCountDefault));
}

void SortPuzzleModel::InitAddContainerItemCount() {
  SetAddContainerItemCount(StartingCount(BoosterType::AddContainer,
                                         Const::AddContainerItemCountDefaultEnabled,
                                         Const::AddContainerItemCountDefault));
}

void SortPuzzleModel::AddRevertItemByAd() {
  // Adds to what is left instead of replacing it: 1 left and a parameter of 3 make 4.
  SetRevertItemCount(_currentRevertItemRemainCount.Value() +
                     ParameterService::I()->GetInt(Const::RevertItemCountOnAd));
}

void SortPuzzleModel::AddAddContainerItemByAd() {
  SetAddContainerItemCount(_currentAddContainerItemRemainCount.Value() +
                           ParameterService::I()->GetInt(Const::AddContainerItemCountOnAd));
}

void SortPuzzleModel::RemoveRevertItem(int count) {
  SetRevertItemCount(_currentRevertItemRemainCount.Value() - count);
}

void SortPuzzleModel::RemoveAddContainerItem(int count) {
  SetAddContainerItemCount(_currentAddContainerItemRemainCount.Value() - count);
}

void SortPuzzleModel::SetRevertItemCount(int count) {
  _currentRevertItemRemainCount.SetValue(count);
  BoosterService::I()->SetCount(BoosterType::RevertMove, count);
}

void SortPuzzleModel::SetAddContainerItemCount(int count) {
  _currentAddContainerItemRemainCount.SetValue(count);
  BoosterService::I()->SetCount(BoosterType::AddContainer, count);
}

bool SortPuzzleModel::IsReachedMaxAddContainer() const {
  // Counts slots, not containers, against the limit of the layout's view. With a limit of 4, 3
  // slots leave room for one more and 4 do not.
  return CurrentAddedContainerCount >= _puzzleDto->StagePositionView->ClearPieceCount;
}

}  // namespace pellow::Rozev::SortPuzzle
