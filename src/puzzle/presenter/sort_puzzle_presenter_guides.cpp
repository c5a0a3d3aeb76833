// The guides that point at a booster when the player seems to be stuck.
#include <algorithm>

#include "foundation/const.h"
#include "foundation/input.h"
#include "ingame/in_game_model.h"
#include "puzzle/presenter/sort_puzzle_presenter.h"
#include "services/parameter_service.h"
#include "services/player_service.h"

namespace pellow::Rozev::SortPuzzle {
namespace {

// Both watching routines below end for good once this is true.
bool HasResult() { return InGameModel::ResultType != ResultType::None; }

/// How many pieces of one colour lie on top.
int TopRunLength(const PieceContainerModel& container) {
  const auto& pieces = container.ContainPieces().Items();
  // The search runs from the top down to the first piece of another colour: 1, 2, 2 from the
  // bottom gives 2. With a single colour it reaches the end and gives the whole count; an empty
  // container gives 0 without the test being run.
  const auto below = std::find_if(pieces.rbegin(), pieces.rend(), [&](const PieceModel* piece) {
    return piece->TypeId() != container.Top()->TypeId();
  });
  return below - pieces.rbegin();
}

}  // namespace

void SortPuzzlePresenter::SetupShowGuideInStack() {
  StartRoutine(this,
               WatchForStuckBoard(ParameterService::I()->GetParam(Const::ShowGuideInStackDelay)));
}

Task<> SortPuzzlePresenter::WatchForStuckBoard(float delay) {
  // The subscription writes to currentTime, a local of this routine, and so must end with it.
  const Scope watching;
  float currentTime = delay;
  Model()->OnMovedPiece.Subscribe(watching, [&] { currentTime = delay; });
  while (true) {
    co_await NextFrame();
    if (HasResult()) co_return;
    // The countdown stands still while the guide is on show.
    if (View().ActivtingShowGuideInStack) continue;
    currentTime -= Clock::Delta();
    // Holding the button restarts the countdown in every frame, so the board is examined only
    // after a full delay without a press or a move.
    if (QXInput::GetMouseButton(0)) {
      currentTime = delay;
    } else if (currentTime <= 0) {
      ShowGuideIfCantMove();
      currentTime = delay;
    }
  }
}

void SortPuzzlePresenter::ShowGuideIfCantMove() {
  if (!CheckCanMove() && !View().ActivtingShowGuideInStack) View().ActivateShowGuideInStack();
}

bool SortPuzzlePresenter::CheckCanMove() const {
  const auto& containers = Model()->PieceContainers;
  // An empty container takes any piece. Leaving here also means that each Top() in the loops below
  // has a piece to give.
  if (std::ranges::count(containers, 0, &PieceContainerModel::Count) > 0) return true;

  for (const auto& source : containers) {
    for (const auto& target : containers) {
      const int room = Model()->ClearPieceCount() - target->Count();
      if (target == source || room <= 0) continue;
      if (source->Top()->HasPlate()) return true;
      // With a run of 2 on the source and room for 1, a mixed target is no move, but a target of
      // one colour is. With room for 2 both are.
      if (source->Top()->TypeId() != target->Top()->TypeId()) continue;
      // Shifting a part of a run onto a mixed stack uncovers nothing.
      if (TopRunLength(*source) <= room || target->IsOneColorContains()) return true;
    }
  }
  return false;
}

void SortPuzzlePresenter::SetupAddContainerGuide() {
  const ParameterService& parameters = *ParameterService::I();
  // Two countdowns run side by side, one restarted by presses and one by moves. While the guide of
  // one is on show, the other keeps restarting.
  StartRoutine(this, ShowAddContainerGuideWhenIdle(
                         parameters.GetParam(Const::AddContainerGuideDelay), false));
  StartRoutine(this, ShowAddContainerGuideWhenIdle(
                         parameters.GetParam(Const::AddContainerGuideNoMoveSecond), true));
}

// The countdown starts over at every move when it watches moves, and otherwise at every press.
Task<> SortPuzzlePresenter::ShowAddContainerGuideWhenIdle(float delay, bool watchesMoves) {
  const Scope watching;
  float currentTime = delay;
  if (watchesMoves) Model()->OnMovedPiece.Subscribe(watching, [&] { currentTime = delay; });
  while (true) {
    co_await NextFrame();
    // Once the player has been guided, there is nothing left to wait for, so both routines end
    // here.
    if (HasResult() || PlayerService::I()->IsGuidedAddContainer()) co_return;
    currentTime -= Clock::Delta();
    if (View().ActivtingAddContainerGuide || (!watchesMoves && QXInput::GetMouseButton(0))) {
      currentTime = delay;
    } else if (currentTime <= 0) {
      // The routine ends with the guide, so each of the two shows it at most once.
      co_return View().ActivateAddContainerGuide();
    }
  }
}

}  // namespace pellow::Rozev::SortPuzzle
