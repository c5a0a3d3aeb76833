// The two boosters: taking back a turn, and adding a container.
#include <algorithm>

#include "database/sqlite_helper.h"
#include "engine/core/format.h"
#include "foundation/const.h"
#include "integration/ad_service.h"
#include "integration/vibrate_manager.h"
#include "puzzle/presenter/sort_puzzle_presenter.h"
#include "puzzle/view/nut_parameter.h"
#include "puzzle/view/piece_container_view.h"
#include "puzzle/view/piece_view.h"
#include "puzzle/view/stage_position_view.h"
#include "services/mission_key_service.h"
#include "services/parameter_service.h"
#include "services/player_service.h"

namespace pellow::Rozev::SortPuzzle {
namespace {

/// A booster's badge shows what is left, or offers a video when nothing is.
void ShowStock(int count, bool isUsable, Text& number, Object& countBadge, Object& videoBadge) {
  // At zero the old text stays in place, since the badge that carries it is switched off on the
  // next line.
  if (count > 0) number.SetText(Format("{0}", count));
  // A usable booster has exactly one badge lit: a count of 3 lights the number, a count of 0
  // lights the video. When isUsable is false, both are off.
  countBadge.SetActive(isUsable && count > 0);
  videoBadge.SetActive(isUsable && count <= 0);
}

/// It counts towards the missions only if the stage is then cleared.
void ReserveBoosterUse(const char* missionKey) {
  // The lambda keeps the pointer and not a copy of the text, so the key must live until the
  // reserved action has run.
  MissionKeyService::I()->ReserveKey(
      [missionKey] { MissionKeyService::I()->AddKey(missionKey, true, false, 1); });
}

}  // namespace

// The badges subscribe before InitRevertItemCount at the end, so that a count set there already
// has its listener.
void SortPuzzlePresenter::SetupRevertItem() {
  Model()->CurrentRevertItemRemainCount().Subscribe(this, [&view = View()](int count) {
    ShowStock(count, true, *view.RevertItemCount, *view.RevertItemCountPop, *view.RevertItemAdPop);
  });
  OnPress(*View().RevertItemButton, [this] {
    if (Model()->CacheOrderCount() == 0) return;
    // A running undo ends first because FinishRevertPieces takes its item off the stock: with 1
    // left and an undo in flight, the count read below is 0 and this press leads to the video.
    // Ending it can also win the stage, hence the test that follows.
    CompleteRunningRevert();
    if (_isGameClear) return;
    Model()->CurrentRevertItemRemainCount().Value() > 0 ? RevertPieces() : AddRevertItemByAd();
  });
  Model()->InitRevertItemCount();
}

void SortPuzzlePresenter::AddRevertItemByAd() {
  AdService::I()->ShowRewardVideoAd(BindTo(this, [this] {
    // The item is added before the undo, because FinishRevertPieces takes one off again. If
    // RevertPieces finds the stage won or no turn left, the item stays in stock.
    Model()->AddRevertItemByAd();
    RevertPieces();
    QXVibrateManager::I()->PlayHaptic(HapticTimingType::OnUseRevert);
    Model()->SendRevertAddLog();
  }));
}

void SortPuzzlePresenter::RevertPieces() {
  // The button has made these tests already, but this is also entered when a video ends, and the
  // board may have changed since the press.
  CompleteRunningRevert();
  if (_isGameClear || Model()->CacheOrderCount() == 0) return;
  MoveCaches caches = Model()->FetchLastPieceMoveCaches();
  View().DeactivateStackGuide();
  ReserveBoosterUse(MissionKey::UseBoosterRevertMove);
  if (ParameterService::I()->GetBool(Const::IsRevertWithAnimation)) {
    // The routine outlives this call, so it takes over the caches; the path without animation is
    // done with them before it returns and only borrows them.
    RevertPiecesWithTween(std::move(caches));
  } else {
    RevertPiecesWithoutTween(caches);
  }
}

// The held piece was lifted after the recorded moves, so it goes home before they are undone.
// SettlePieces then puts the views where the models say. With an empty list, as when an animation
// is cut short after its models were undone, this only seats the views and finishes.
void SortPuzzlePresenter::RevertPiecesWithoutTween(const MoveCaches& caches) {
  RevertPickingPiece();
  ApplyMoveCaches(caches);
  SettlePieces();
  FinishRevertPieces();
}

void SortPuzzlePresenter::RevertPiecesWithTween(MoveCaches caches) {
  _revertRoutine = StartRoutine(this, RevertPiecesWithTweenAsync(std::move(caches)));
}

Task<> SortPuzzlePresenter::RevertPiecesWithTweenAsync(MoveCaches caches) {
  _isBusy = true;
  // The caches wait in a field while the held piece flies home. If the routine is stopped during
  // that wait, CompleteRunningRevert still finds them there and applies them.
  _revertingCaches = std::move(caches);
  co_await RevertPickingPieceWithTweenAsync();

  // All models change here at once, and the flights below move only the views. Emptying the field
  // in the same step keeps a later CompleteRunningRevert from undoing the turn twice.
  const std::vector<ReturnFlight> flights = ApplyMoveCaches(std::exchange(_revertingCaches, {}));
  for (size_t k = 0; k < flights.size(); ++k) {
    if (k > 0) co_await Seconds(k * Tuning().ContinuousPieceMoveInterval);
    const ReturnFlight& flight = flights[k];
    flight.piece->PutToContainer(flight.from, flight.to, flight.slot, k + 1 < flights.size());
  }
  // Waiting for one piece after another takes no longer than the slowest flight, as a piece that
  // has landed passes at once. The board stays busy until the last one is down.
  for (const ReturnFlight& flight : flights) {
    co_await Until([&] { return !flight.piece->IsMoving(); });
  }
  FinishRevertPieces();
}

void SortPuzzlePresenter::RevertPickingPiece() {
  if (const PieceModel* piece = Model()->PickingPiece) {
    PieceContainerModel& source = *Model()->FromContainer;
    PutPickingPiece(source);
    // The model has the piece back by now, so its slot is the count less one: 2 pieces left and
    // this one make 3, and it sits in slot 2.
    piece->View()->SeatAt(*source.View(), source.Count() - 1);
    if (Stage().IsInvisibleStage) piece->View()->SetHidden(true, false);
  }
  View().TutorialView->UpdateCorrectIcons(nullptr, nullptr);
}

Task<> SortPuzzlePresenter::RevertPickingPieceWithTweenAsync() {
  View().TutorialView->UpdateCorrectIcons(nullptr, nullptr);
  if (!Model()->IsPicking) co_return;

  // Both are read before PutPickingPiece, which ends the pick and with it what the model knows of
  // the held piece.
  PieceView& view = *Model()->PickingPiece->View();
  PieceContainerModel& source = *Model()->FromContainer;
  PutPickingPiece(source);
  if (Stage().IsInvisibleStage) {
    // The piece is hidden when it lands, not while it flies. If the flight is cut short,
    // SettlePieces runs this entry instead.
    Model()->OnPieceViewMovedActionList[&view] = [&view] { view.SetHidden(true, false); };
  }
  view.PutToContainer(source.View(), source.View(), source.Count() - 1, false);
  co_await Until([&] { return !view.IsMoving(); });
}

std::vector<SortPuzzlePresenter::ReturnFlight> SortPuzzlePresenter::ApplyMoveCaches(
    const MoveCaches& caches) {
  std::vector<ReturnFlight> flights;
  for (const PieceMoveCache& cache : caches) {
    PieceModel& piece = *Model()->FindPiece(cache.PieceUniqId);
    PieceContainerModel& origin = *Model()->FindContainer(cache.PieceContainerFromUniqId);
    PieceContainerModel& current = *Model()->FindContainer(cache.PieceContainerToUniqId);
    // The slot is read right after each piece is back, before the next one follows: two pieces
    // returning to a container that holds 1 get the slots 1 and 2. The caches must name pieces and
    // containers that the model still has, as the lookups are not checked.
    origin.TakeBack(piece, current);
    current.View()->CheckDisableClearEffect();
    flights.push_back({piece.View(), current.View(), origin.View(), origin.Count() - 1});
  }
  return flights;
}

// A press during an animated undo, or while the containers slide to make room, neither waits for it
// nor races it: the motion jumps to its end.
void SortPuzzlePresenter::CompleteRunningRevert() {
  Stage().StagePositionView->CompleteSlide();
  if (!_isBusy) return;
  // The routine is stopped before the work is finished here, or it could resume and call
  // FinishRevertPieces a second time. The field still holds the caches if the models were not yet
  // undone, and is empty if they were.
  _revertRoutine.Stop();
  RevertPiecesWithoutTween(std::exchange(_revertingCaches, {}));
}

void SortPuzzlePresenter::FinishRevertPieces() {
  // This comes before the clear test at the end, which refuses to decide while the board is busy.
  _isBusy = false;
  // The item is paid here and not at the press, so both the animated and the direct path pay once
  // for each undo.
  Model()->RemoveRevertItem(1);
  QXVibrateManager::I()->PlayHaptic(HapticTimingType::OnUseRevert);
  Model()->SendRevertLog();
  UpdateAllPuzzleStatus();
  DisableAllPiecesShining();
  // What a turn revealed or freed stays so, which can leave the board solved once it is undone.
  PublishClearEventIfAllContainersCleared();
}

void SortPuzzlePresenter::SetupAddContainer() {
  Model()->CurrentAddContainerItemRemainCount().Subscribe(this, [this, &view = View()](int count) {
    // The limit is asked again at each change of the count, because the booster that is used up
    // may be the one that reached it.
    const bool canGrow = !Model()->IsReachedMaxAddContainer();
    view.AddContainerItemButton->SetInteractable(canGrow);
    if (!canGrow && _isShowTransparentAddContainer) view.SetActiveAddContainerButton(false);
    ShowStock(count, canGrow, *view.AddContainerItemCount, *view.AddContainerItemCountPop,
              *view.AddContainerItemAdPop);
  });
  OnPress(*View().AddContainerItemButton,
          [this] { StartRoutine(this, AddContainerOnceStarted()); });
  View().SetupAddContainerGuide();
  View().SetupRevertGuide();
  Model()->InitAddContainerItemCount();
}

// The containers shift to make room, which they must not do under the start effect's pieces.
Task<> SortPuzzlePresenter::AddContainerOnceStarted() {
  // Each press before the start leaves a routine waiting here, and all of them go on once it
  // comes. That is why the limit is tested after the wait and not at the press.
  co_await Until([this] { return _isGameStart; });
  if (!Model()->IsReachedMaxAddContainer()) AddContainer();
}

void SortPuzzlePresenter::AddContainer() {
  CompleteRunningRevert();
  // Ending the undo may have solved the board, and then no booster is spent and no video shown.
  if (PublishClearEventIfAllContainersCleared()) return;
  if (Model()->CurrentAddContainerItemRemainCount().Value() > 0) {
    RevertPickingPiece();
    return AddContainerParts();
  }
  AdService::I()->ShowRewardVideoAd(BindTo(this, [this] {
    // The reward is booked whatever the board looks like after the video. If the stage is won or
    // the limit reached by then, the item stays in stock.
    Model()->AddAddContainerItemByAd();
    CompleteRunningRevert();
    if (!_isGameClear && !Model()->IsReachedMaxAddContainer()) {
      RevertPickingPiece();
      AddContainerParts();
    }
    QXVibrateManager::I()->PlayHaptic(HapticTimingType::OnUseAddContainer);
    Model()->SendAddContainerAddLog();
  }));
}

void SortPuzzlePresenter::AddContainerParts() {
  SortPuzzleModel& model = *Model();
  StagePositionView& layout = *Stage().StagePositionView;
  PieceContainerView& added = *layout.AddPieceContainer(Stage().StagePositionDetailTransformDTOs);
  // The added view has no model until the first use. Later uses find it and only make the same
  // container longer.
  if (!added.Model()) {
    // The size is read before the list grows, so it is the index of the new container: with 8
    // containers it gets 8. Touches are resolved through that index, so it must match the place in
    // the list.
    const auto& container = model.PieceContainers.emplace_back(
        std::make_unique<PieceContainerModel>(Guid::New(), model.PieceContainers.size(), 1));
    container->Setup(added, layout.ClearPieceCount);
    added.Setup(container.get(), Stage().NutMoveType);
  }

  // A special stage gets the full height with one booster. Elsewhere each use adds one place, so
  // the length goes 1, 2, 3.
  const int length = Stage().StageType == StageType::Special ? layout.ClearPieceCount
                                                             : model.CurrentAddedContainerCount + 1;
  model.CurrentAddedContainerCount = length;
  added.Model()->SetMaxPieceCount(length);
  added.UpdateBoltScrewParts(length);
  added.PlayShowEffect(length);
  // Pieces in flight are seated at once and their landing actions run, since the containers have
  // just been laid out anew.
  SettlePieces();

  // The booster that went and the guide that it ends are one save.
  SQLiteHelper::I()->SaveTogether([&] {
    // The length is raised before the item goes, because the listener in SetupAddContainer asks
    // for the limit when the count changes.
    model.RemoveAddContainerItem(1);
    if (model.IsAddContainerGuideStage) PlayerService::I()->ActivateAddContainerGuideFlag();
  });
  QXVibrateManager::I()->PlayHaptic(HapticTimingType::OnUseAddContainer);
  model.SendAddContainerLog();
  if (model.IsAddContainerGuideStage) DeactivateAddContainerGuide();
  if (View().ActivtingShowGuideInStack) DeactivateGuideInStack();
  ReserveBoosterUse(MissionKey::UseBoosterAddContainer);
}

}  // namespace pellow::Rozev::SortPuzzle
