// The root of the "InGame" scene, of which one visit is one stage. It builds the stage for the
// puzzle, opens it with the banner and the start effect, and leads on from "Clear" to the next.
#pragma once

#include <memory>

#include "ingame/in_game_model.h"
#include "ingame/in_game_view.h"
#include "integration/application_background_observer.h"
#include "puzzle/presenter/sort_puzzle_presenter.h"

namespace pellow {

class InGamePresenter : public Component {
 public:
  Task<> Debug_AutoSolve(float touchInterval, std::stop_token cancellationToken);

  // Wired by the template.
  Ref<SortPuzzlePresenter> _sortPuzzlePresenter;
  Ref<InGameView> _view;
  Ref<ApplicationBackgroundObserver> _applicationBackgroundObserver;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  // The start of a stage.
  void Init();
  void SetupSortPuzzle();
  static void ChangeStageMaterials(const RowList<StageMaterialChangeSetDTO>& materialChangeSet);
  void SetupGuides();
  Task<> ShowStartEffectAndFinger();
  Task<> PlayChaimSeAndGameStart(float delay);
  void ShowStageErrorPopup();

  // What it listens to during the stage.
  void Bind();
  void SetEvent();
  void OnBackgroundChanged(bool isBackground);
  void OnGameOver();
  Task<> GameOverAsync();
  void OnClear();

  // From the solved board to the next stage; see in_game_presenter_clear.cpp.
  /// Shows what OnClear() has stored, the gifts in _clearGifts among it.
  Task<> ClearAsync();
  Task<> PlayClearEffect();
  void UpdateMissionKey(int stageOrder);
  StageResult DescribeResult(std::vector<ClearPopupDto> gifts) const;
  void ShowInterAd();
  static void GetSkinWithSendGA(int skinId);

  std::unique_ptr<InGameModel> _model;
  Ref<StagePositionView> _stagePositionView;
  std::shared_ptr<const PuzzleDTO> _puzzleDTO;
  /// The gifts that the win has advanced, stored by OnClear() and shown by ClearAsync().
  std::vector<ClearPopupDto> _clearGifts;
};

}  // namespace pellow
