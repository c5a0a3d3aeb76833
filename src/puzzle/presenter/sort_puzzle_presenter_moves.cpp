// The rules: what a tap does, what the gimmicks make of it, and when the stage is won.
#include <algorithm>

#include "engine/flow/broker.h"
#include "foundation/globals.h"
#include "puzzle/presenter/sort_puzzle_presenter.h"
#include "puzzle/view/nut_parameter.h"
#include "puzzle/view/piece_container_view.h"
#include "puzzle/view/piece_view.h"
#include "puzzle/view/stage_position_view.h"

namespace pellow::Rozev::SortPuzzle {
namespace {

/// On an invisible stage, this is the reward for finishing a container.
void ShowPieces(const PieceContainerModel& container) {
  for (const PieceModel* piece : container.ContainPieces()) piece->View()->SetHidden(false, true);
}

}  // namespace

void SortPuzzlePresenter::OnTouchPieceContainer(PieceContainerModel& container) {
  if (!Model()->IsPicking) return PickUp(container);

  PieceContainerModel& source = *Model()->FromContainer;
  // The own container is tested first, because TryBeginTurn would count a new turn or give a
  // warning for a piece that is merely put back.
  if (&container == &source || TryBeginTurn(container)) return MoveHeldPiece(container);

  // A refused tap most likely means "this one instead", so it picks as well.
  MoveHeldPiece(source);
  // The held piece is back in its source by now, so the model is free to take a new pick. If the
  // tapped container has nothing to give, no piece is held afterwards.
  PickUp(container);
}

void SortPuzzlePresenter::PickUp(PieceContainerModel& container) {
  const PieceModel* piece = PickPieceFromContainer(container);
  if (piece) {
    // One that is caught in flight will not land.
    Model()->OnPieceViewMovedActionList.erase(piece->View());
    if (Stage().IsInvisibleStage) piece->View()->SetHidden(false, true);
    piece->View()->PickFromContainer(container.View(), true);
  }
  // This runs even when nothing was picked, and then hands on a null piece.
  if (Model()->IconGuideForWrongMoveActiveFlag) {
    View().TutorialView->UpdateCorrectIcons(container.View(), piece);
  }
}

bool SortPuzzlePresenter::TryBeginTurn(const PieceContainerModel& target) {
  SortPuzzleModel& model = *Model();
  if (!CanPutPiece(*model.PickingPiece, target, true)) {
    // After a refusal the same tap goes on to PickUp, which reads this flag and shows the icons
    // for the newly picked piece.
    if (model.EnableIconGuideForWrongMove) model.IconGuideForWrongMoveActiveFlag = true;
    return false;
  }
  if (std::exchange(model.IconGuideForWrongMoveActiveFlag, false)) {
    View().TutorialView->UpdateCorrectIcons(nullptr, nullptr);
  }
  // The order goes up once for a turn and before its moves are recorded, so that pieces which
  // travel together are also undone together.
  model.InCrementCacheOrder();
  return true;
}

void SortPuzzlePresenter::MoveHeldPiece(PieceContainerModel& target) {
  PieceContainerModel& source = *Model()->FromContainer;
  std::vector<PieceModel*> moved{Model()->PickingPiece};
  PutPickingPiece(target);
  // The models take the whole run before a view moves, so the rules see the finished board and not
  // the state of the animation. For a piece that is put back the loop ends at once, as source and
  // target are the same.
  while (CanContinueToPutPiece(source, target)) {
    moved.push_back(PickPieceFromContainer(source));
    PutPickingPiece(target);
  }

  // The landing action is set after this call, because FlyPieces erases the entries of the pieces
  // it sends off. It hangs on the last piece, so the container is judged when the whole run has
  // arrived.
  FlyPieces(moved, source, target);
  Model()->OnPieceViewMovedActionList[moved.back()->View()] =
      [this, held = moved.front(), &target] { OnPieceLanded(*held, target); };
  // Putting a piece back is no turn: plates stay as they are, and the guides that watch moves do
  // not start over.
  if (&target == &source) return;

  UpdateAllPuzzleStatus();
  UpdatePlateStatus(moved.size());
  Model()->OnMovedPiece.Publish();
}

void SortPuzzlePresenter::FlyPieces(const std::vector<PieceModel*>& pieces,
                                    const PieceContainerModel& source,
                                    const PieceContainerModel& target) {
  const ParameterData& tuning = Tuning();
  const int count = pieces.size();
  for (int i = 0; i < count; ++i) {
    PieceView& view = *pieces[i]->View();
    // A piece that is sent off again while still in flight must not run the landing action of its
    // former trip.
    Model()->OnPieceViewMovedActionList.erase(&view);
    view.UpdateCurrentContainer(nullptr);
    // The target already counts the arrivals. If 2 pieces bring it to 4, they go to the slots 2
    // and 3, the second one interval after the first.
    view.PutToContainerDelayed(i * tuning.ContinuousPieceMoveInterval, source.View(), target.View(),
                               target.Count() - count + i, i < count - 1);
  }
  if (&target == &source) return;
  // The pieces left behind settle only after the last one has gone: for a run of 3 that is the
  // push time and two intervals.
  source.View()->AlignContainPieces(
      tuning.PickUpPiecePushPieceDuration + tuning.ContinuousPieceMoveInterval * (count - 1),
      tuning.PickUpPiecePushPieceEase, 0);
}

void SortPuzzlePresenter::OnPieceLanded(const PieceModel& heldPiece,
                                        const PieceContainerModel& container) {
  container.View()->CheckEnableClearEffect();
  if (Stage().IsInvisibleStage) {
    // PickUp uncovered only the piece that was held, so it is the only one to be covered again
    // when the container is not finished.
    container.IsCleared() ? ShowPieces(container) : heldPiece.View()->SetHidden(true, true);
  }
  PublishClearEventIfAllContainersCleared();
}

bool SortPuzzlePresenter::CanPutPiece(const IPieceModel& piece,
                                      const IPieceContainerModel& container, bool enableWarning) {
  const SortPuzzleModel& model = *Model();
  const MoveRule::Put put = MoveRule::CanPut(piece.TypeId(), container, model.MoveSwitches());
  // From here on the code only chooses what to tell the player; the result is already fixed.
  if (!enableWarning) return put == MoveRule::Put::Allowed;

  TutorialView& tutorial = *View().TutorialView;
  if (put == MoveRule::Put::Full) {
    // The added container explains itself even where the warning is switched off.
    const bool isAdded = container.View() == Stage().StagePositionView->AddedContainerView();
    if (model.EnableWarningMaximum || isAdded) {
      tutorial.ActivateTemporaryTutorial(TutorialType::MaximumNumber);
    }
    if (model.EnableTutorialFullIcon) tutorial.ActivateFullIconFade(*container.View());
  }
  if (put == MoveRule::Put::OtherColour && model.EnableWarningSameColor) {
    tutorial.ActivateTemporaryTutorial(TutorialType::SameColor);
  }
  return put == MoveRule::Put::Allowed;
}

bool SortPuzzlePresenter::CanContinueToPutPiece(const IPieceContainerModel& containerFrom,
                                                const IPieceContainerModel& containerTo) {
  return &containerFrom != &containerTo &&
         MoveRule::GoesAlong(containerFrom, containerTo, Model()->MoveSwitches());
}

PieceModel* SortPuzzlePresenter::PickPieceFromContainer(PieceContainerModel& container) {
  // A finished container is locked and gives no piece, and the null result tells PickUp that
  // nothing was lifted.
  PieceModel* piece = container.IsCleared() ? nullptr : container.RemoveTop();
  if (piece) Model()->SetPickPiece(*piece, container);
  return piece;
}

void SortPuzzlePresenter::PutPickingPiece(PieceContainerModel& container) {
  PieceContainerModel& source = *Model()->FromContainer;
  // A piece that cannot go in, or that belongs here, returns to its source. No move is recorded,
  // so there is nothing to undo.
  if (container.IsMax() || &container == &source) return PutPiece(source);
  // The move is recorded before PutPiece, which ends the pick and clears the held piece.
  Model()->AddPieceCache({Model()->PickingPiece->UniqId(), source.UniqId(), container.UniqId()});
  PutPiece(container);
}

void SortPuzzlePresenter::PutPiece(PieceContainerModel& container) {
  container.PutPiece(*Model()->PickingPiece);
  Model()->SetNotPickingPiece();
}

void SortPuzzlePresenter::SettlePieces() {
  for (const auto& container : Model()->PieceContainers) container->SeatPieceViews();
  // The list is emptied before the actions run, so none of them can run twice and those that look
  // at it find no piece on its way. While an undo is being completed, their clear tests are held
  // back by the busy flag.
  for (const auto& [view, land] : std::exchange(Model()->OnPieceViewMovedActionList, {})) land();
  UpdateAllPuzzleStatus();
}

void SortPuzzlePresenter::UpdateAllPuzzleStatus() {
  if (Stage().IsHiddenStage) {
    for (const auto& container : Model()->PieceContainers) {
      if (PieceModel* top = container->Top()) top->SetHiddenStatus(false, true);
    }
  }
  for (const auto& view : Stage().StagePositionView->AllContainers()) {
    view->CheckEnableClearEffect();
  }
}

void SortPuzzlePresenter::UpdatePlateStatus(int movePieceCount) {
  // An empty container contributes a null, which keeps the positions in this list equal to the
  // container indices.
  std::vector<PieceModel*> tops;
  for (const auto& container : Model()->PieceContainers) tops.push_back(container->Top());
  const auto otherHalf = [](PieceModel* top) {
    return top->HasPlate() ? top->PlatePairModel() : nullptr;
  };
  const std::optional<size_t> freed = MoveRule::PlateThatGoes(tops, otherHalf);
  if (!freed) return;
  // The plate waits for the moving pieces: a run of 3 gives twice the delay for one piece plus the
  // constant.
  const float delay = Tuning().PlateGimmickRemoveDelay * (movePieceCount - 1) +
                      Tuning().PlateGimmickRemoveDelayConst;
  StartRoutine(this, RemovePlateAfter(delay, tops[*freed]));
}

// The plate may have been all that kept its two containers, and so the stage, from being finished.
Task<> SortPuzzlePresenter::RemovePlateAfter(float delay, Ref<PieceModel> piece) {
  co_await UnscaledSeconds(delay);
  // Another turn made during the delay may have chosen the same plate and removed it first.
  if (!piece->HasPlate()) co_return;
  piece->RemovePlate();
  for (const auto& container : Model()->PieceContainers) {
    if (!container->IsCleared()) continue;
    container->View()->CheckEnableClearEffect();
    if (Stage().IsInvisibleStage) ShowPieces(*container);
  }
  // A piece that is still on its way makes the test when it lands.
  if (Model()->OnPieceViewMovedActionList.empty()) PublishClearEventIfAllContainersCleared();
}

bool SortPuzzlePresenter::PublishClearEventIfAllContainersCleared() {
  if (_isGameClear) return true;
  const auto isDone = [](const auto& container) {
    return container->Count() == 0 || container->IsCleared();
  };
  // An undo that is under way has the last word: it makes the test when it ends.
  if (_isBusy || !std::ranges::all_of(Model()->PieceContainers, isDone)) return false;
  // The flag is set before the event goes out, so a listener that leads back here gets true at
  // once and the event is not published twice.
  _isGameClear = true;
  Broker::Publish<std::string>(GlobalEventName::Clear);
  return true;
}

}  // namespace pellow::Rozev::SortPuzzle
