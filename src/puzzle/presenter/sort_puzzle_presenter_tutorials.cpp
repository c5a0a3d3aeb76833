// How the early stages teach: the finger, the message, the hint icons and the shine.
#include <algorithm>

#include "foundation/const.h"
#include "puzzle/presenter/sort_puzzle_presenter.h"
#include "puzzle/tutorial/finger_tutorial.h"
#include "puzzle/view/nut_parameter.h"
#include "puzzle/view/piece_container_view.h"
#include "puzzle/view/piece_view.h"
#include "puzzle/view/stage_position_view.h"
#include "services/finger_tutorial_service.h"
#include "services/parameter_service.h"

namespace pellow::Rozev::SortPuzzle {

void SortPuzzlePresenter::SetupTutorials(int normalStageId, bool isNormalStage) {
  const ParameterService& parameters = *ParameterService::I();
  const auto isWithin = [&](const char* limit) {
    return normalStageId <= parameters.GetParam(limit);
  };
  // A frame later, the tap has been handled whoever subscribed first.
  const auto touches = InGameInputManager::I()->OnInputTouchPieceContainer().DelayFrames(1);

  // Stage 1 shows Tutorial01, and every later stage up to the limit shows Tutorial02.
  if (isNormalStage && isWithin(Const::TutorialDisplayStageOrderLimit)) {
    View().TutorialView->ActivatePermanentTutorial(normalStageId == 1 ? TutorialType::Tutorial01
                                                                      : TutorialType::Tutorial02);
  }
  // By the time this runs, the delayed touch has already changed the model, so PickingPiece is the
  // piece held after the tap and not before it.
  if (isNormalStage && isWithin(Const::TutorialEnableIconsLimitOrder)) {
    touches.Subscribe(this, [this](const IPieceContainerModel* touched) {
      View().TutorialView->UpdateCorrectIcons(touched->View(), Model()->PickingPiece);
    });
  }
  if (isWithin(Const::TutorialPieceShineMaxStage)) {
    const float delay = parameters.GetParam(Const::TutorialPieceShineDelay);
    EnableAllMovablePiecesShining(delay);
    // Distinct drops touches that leave IsPicking as it was, so only picking up and putting down
    // get through and other taps do not restart the delay.
    const auto holding = touches.Map([this](auto) { return Model()->IsPicking; }).Distinct();
    holding.Subscribe(this, [this, delay](bool isPicking) {
      // Comes first in both cases: while a piece is held nothing may shine, and after it is put
      // down the movable pieces have to be worked out anew.
      DisableAllPiecesShining();
      if (!isPicking) EnableAllMovablePiecesShining(delay);
    });
  }
}

void SortPuzzlePresenter::SetFingerTutorial(int normalStageId, bool isNormalStage) {
  const auto containers = Stage().StagePositionView->AllContainers();
  // Captures the containers by value, because it may run long after this method has returned, when
  // the finger completes.
  const auto setUpIcons = [this, containers] {
    View().TutorialView->SetupTutorialIcons(containers);
  };
  const auto& steps = FingerTutorialService::I()->GetSteps(normalStageId, isNormalStage);
  // Input may have opened before the finger comes, and its steps fit only the board as it began.
  if (steps.empty() || _isGameClear || Model()->CacheOrderCount() > 0) return setUpIcons();
  // A piece can be held with no order made yet. It is sent to the container it came from, so that
  // the steps begin on the board they were written for.
  if (Model()->IsPicking) MoveHeldPiece(*Model()->FromContainer);

  auto& finger =
      Instantiate<FingerTutorial>(NutParameter::I()->Prefabs().FingerTutorial, &GetObject());
  // The icons wait for the finger to finish, and First() lets this happen only once.
  finger.OnCompleteAsObservable().First().Subscribe(this, setUpIcons);
  finger.Setup(containers, steps,
               ParameterService::I()->GetBool(Const::FingerTutorialGrayoutEnabled),
               ParameterService::I()->GetParam(Const::FingerTutorialGrayoutIntensity));
  finger.Bind(_onTouchHandled);
}

void SortPuzzlePresenter::EnableAllMovablePiecesShining(float delay) {
  // Stops a delay still running, so that two routines never wait side by side.
  _shinePiecesCoroutine.Stop();
  _shinePiecesCoroutine = StartRoutine(this, ShineMovablePieces(delay));
}

// Reads the model only after the wait, so the board at that moment decides which pieces shine. It
// makes one pass, and the pieces then shine until DisableAllPiecesShining.
Task<> SortPuzzlePresenter::ShineMovablePieces(float delay) {
  co_await Seconds(delay);
  for (const auto& source : Model()->PieceContainers) {
    const PieceModel* top = source->Top();
    if (!top || source->IsCleared()) continue;
    // A target takes the piece if it is another container with room, and is empty or has the same
    // type on top.
    const auto takesTop = [&](const auto& target) {
      return target != source && !target->IsMax() &&
             (!target->Top() || target->Top()->TypeId() == top->TypeId());
    };
    if (std::ranges::any_of(Model()->PieceContainers, takesTop)) top->View()->EnableShining();
  }
}

void SortPuzzlePresenter::DisableAllPiecesShining() {
  std::exchange(_shinePiecesCoroutine, {}).Stop();
  // Goes through all pieces, not just the movable ones, since no record is kept of which were lit.
  for (const auto& piece : Model()->Pieces) piece->View()->DisableShining();
}

}  // namespace pellow::Rozev::SortPuzzle
