// The play of one stage: it builds the board, turns touches into moves, works the buttons, and
// publishes "Clear". It belongs to the in-game scene, and owns the board's model.
//
// The model changes at once and the views follow, so the player never has to wait for a flight.
// Whatever cuts flights short calls SettlePieces(), which does the work of their landings.
//
// Each group of operations below has a source file of its own.
#pragma once

#include <functional>
#include <memory>
#include <stop_token>
#include <vector>

#include "engine/flow/routine.h"
#include "puzzle/model/sort_puzzle_model.h"
#include "puzzle/view/sort_puzzle_root_view.h"

namespace pellow::Rozev::SortPuzzle {

class SortPuzzlePresenter : public Component {
 public:
  // Set-up.

  /// Builds the board. Input stays closed until SetGameStart().
  void Setup(SortPuzzleModel::PuzzlePtr dto, bool isShowUIStage);
  /// Leaves at most the active screen with its buttons.
  void HideUIButton(bool isShowUI);
  void OpenAllHiddenPieces();
  void UpdateSkin(int skinId);

  /// The one of the three screens that this stage is played on.
  SortPuzzleRootView& View() const;
  /// Null until Setup().
  SortPuzzleModel* Model() const { return _sortPuzzleModel.get(); }

  // Moves.

  void SetGameStart() { _isGameStart = true; }
  bool CanInput() const { return !_isGameClear && _isGameStart && !_isBusy; }
  /// One tap: picks from the container, or puts the piece in hand onto it.
  void OnTouchPieceContainer(PieceContainerModel& container);

  // Tutorials. The stage number is that of the normal stages, also on a special one.

  void SetupTutorials(int normalStageId, bool isNormalStage);
  void SetFingerTutorial(int normalStageId, bool isNormalStage);

  // Idle guides.

  void SetupShowGuideInStack();
  void SetupAddContainerGuide();
  void DeactivateGuideInStack() { View().DeactivateStackGuide(); }
  void DeactivateAddContainerGuide() { View().DeactivateAddContainerGuide(); }
  /// A guess at whether a useful move is left.
  bool CheckCanMove() const;

  // For developers; see debug/auto_solve.cpp.

  /// Lifts the gimmicks and plays a solution, with a touch every `touchInterval` seconds.
  Task<> Debug_AutoSolve(float touchInterval, std::stop_token cancellationToken);
  Task<> Debug_Move(int fromIndex, int toIndex, float touchInterval,
                    std::stop_token cancellationToken);

  // Wired by the template.
  Ref<SortPuzzleRootView> _rootView;
  Ref<SortPuzzleRootView> _underRootView;
  Ref<SortPuzzleRootView> _addContainerShowRootView;

 private:
  using PieceRows = std::vector<SortPuzzleModel::PieceList>;
  using MoveCaches = std::vector<PieceMoveCache>;

  /// The way of one piece back to where an undo has put it.
  struct ReturnFlight {
    Ref<PieceView> piece;
    Ref<PieceContainerView> from, to;
    int slot;
  };

  const PuzzleDTO& Stage() const { return _sortPuzzleModel->PuzzleDTO(); }

  // Set-up.
  PieceRows SetupPieces(const PuzzleDTO& dto, int skinId);
  static SortPuzzleModel::ContainerList SetupPieceContainers(
      const std::vector<Ref<PieceContainerView>>& containerViews, const PieceRows& pieces,
      int clearPieceCount, NutMoveType nutMoveType);
  void SetupBoardSkins(const PuzzleDTO& dto);
  void SetupRootView();
  void SetHiddenStage(bool animation);
  void SetInvisibleStage();
  void SetPlateStage();
  void CacheInitStage();
  void SetupInGameButtons(StageType type);
  void Bind();

  // Moves.
  void PickUp(PieceContainerModel& container);
  void MoveHeldPiece(PieceContainerModel& target);
  bool TryBeginTurn(const PieceContainerModel& target);
  void FlyPieces(const std::vector<PieceModel*>& pieces, const PieceContainerModel& source,
                 const PieceContainerModel& target);
  void OnPieceLanded(const PieceModel& heldPiece, const PieceContainerModel& container);
  bool CanPutPiece(const IPieceModel& piece, const IPieceContainerModel& container,
                   bool enableWarning);
  bool CanContinueToPutPiece(const IPieceContainerModel& containerFrom,
                             const IPieceContainerModel& containerTo);
  PieceModel* PickPieceFromContainer(PieceContainerModel& container);
  void PutPickingPiece(PieceContainerModel& container);
  void PutPiece(PieceContainerModel& container);
  void SettlePieces();
  void UpdateAllPuzzleStatus();
  void UpdatePlateStatus(int movePieceCount);
  Task<> RemovePlateAfter(float delay, Ref<PieceModel> piece);
  bool PublishClearEventIfAllContainersCleared();

  // Boosters.
  void SetupRevertItem();
  void AddRevertItemByAd();
  void RevertPieces();
  void RevertPiecesWithoutTween(const MoveCaches& caches);
  void RevertPiecesWithTween(MoveCaches caches);
  Task<> RevertPiecesWithTweenAsync(MoveCaches caches);
  void RevertPickingPiece();
  Task<> RevertPickingPieceWithTweenAsync();
  std::vector<ReturnFlight> ApplyMoveCaches(const MoveCaches& caches);
  void CompleteRunningRevert();
  void FinishRevertPieces();
  void SetupAddContainer();
  Task<> AddContainerOnceStarted();
  void AddContainer();
  void AddContainerParts();

  // Resetting and leaving.
  void SetupReset();
  void ShowResetConfirmationPopup(std::function<void()> onConfirm,
                                  std::function<void()> onCancel = {});
  void ResetPuzzleWithConsecutiveClearCheck();
  void ShowResetConsecutivePopup(std::function<void()> onConfirm, int consecutiveClearCount);
  void ResetPuzzle();
  void SetHomeButton(bool isNormalStage);
  void MoveToHome();
  void SetBackButton(StageType stageType);
  Task<> ShowConfirmBackPopup(StageType stageType);
  /// Every stage button sounds before it acts.
  void OnPress(const Button& button, std::function<void()> act);

  // Tutorials.
  void EnableAllMovablePiecesShining(float delay);
  Task<> ShineMovablePieces(float delay);
  void DisableAllPiecesShining();

  // Idle guides.
  void ShowGuideIfCantMove();
  Task<> WatchForStuckBoard(float delay);
  Task<> ShowAddContainerGuideWhenIdle(float delay, bool watchesMoves);

  std::unique_ptr<SortPuzzleModel> _sortPuzzleModel;
  bool _isGameClear = false;
  bool _isGameStart = false;
  /// An animated undo is running.
  bool _isBusy = false;
  bool _isUnderUI = false;
  bool _isShowTransparentAddContainer = false;
  Routine _shinePiecesCoroutine;
  Routine _revertRoutine;
  /// The records that the running undo has yet to apply to the model.
  MoveCaches _revertingCaches;
  /// The touches that got past the input gate, each after it has had its effect.
  Subject<IPieceContainerModel*> _onTouchHandled;
};

}  // namespace pellow::Rozev::SortPuzzle
