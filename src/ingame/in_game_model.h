// One visit of the in-game scene, as questions and answers: which stage is played, what its record
// holds, and what the parameters say at the moment of asking. The in-game presenter owns it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ingame/result/daily_mission_model.h"
#include "puzzle/model/puzzle_dto.h"
#include "services/stage_data.h"

namespace pellow {

enum class ResultType { None = 0, TimeOut = 1, GameOver = 2, Clear = 3, Retry = 4 };

/// When, after a win, a full-screen advert could stand. The last one never comes.
enum class InterStitialTimingOnClear {
  None = 0,
  OnDisplayClearPopup = 1,
  OnCloseClearPopup = 2,
  OnSceneTransitioned = 3,
  OnCloseClearResultPopup = 4,
};

class InGameModel {
 public:
  /// Chooses the stage, and leaves the player's progress alone. Throws MissingStageError.
  InGameModel();
  /// Counts the stage as started, once it is known that it can be built.
  void OnStageStart();
  /// Writes the win to the player's progress, whole or not at all, before any of it is shown.
  void OnGameClear();

  /// None while a stage runs. It outlives the visit, until the next one begins.
  static inline pellow::ResultType ResultType = pellow::ResultType::None;
  static void SetResultType(pellow::ResultType type) { ResultType = type; }

  // The stage, as the visit found it. The normal number also holds during a special stage.

  StageType CurrentStageType() const { return _currentStageType; }
  bool IsNormalStage() const { return _currentStageType == StageType::Normal; }
  int NormalStageNum() const { return _normalStageNum; }
  /// Its number in its own list.
  int CurrentOrder() const { return IsNormalStage() ? _normalStageNum : _specialStageNum; }
  bool IsSpecialStageChoice() const { return _stageData.IsAskSpecialStageOnClear; }
  bool IsHardMode() const { return _stageData.IsHardMode; }
  Color StartBarColor() const { return _stageData.StartBarColor; }
  float GiftProgressRateOnClearStage() const { return _stageData.GiftProgressRate; }

  std::string GetStagePositionName() const;
  /// Throws MissingStageError when the stage has no pieces, or they do not fit the layout.
  std::shared_ptr<const PuzzleDTO> CreatePuzzleDTO(StagePositionView& view) const;
  int GetBackGroundId() const;

  // Texts.

  std::string GetStageTitle() const;
  std::string GetStageBarTitle() const;
  const std::string& WinStreakText() const { return _winStreakText; }

  // What the screen shows.

  bool IsShowOfflinePopup() const;
  bool IsShowTitle() const;
  bool IsShowHeaderButtonsStage() const;
  bool IsShowHeaderBtns() const;
  bool IsShowFooterBtns() const;
  bool IsShowCutIn() const;
  bool IsShowClearCountAtCutIn() const;

  // What follows a win.

  bool EnableConsecutiveClear() const;
  int ConsecutiveClearCount() const;
  bool IsShowClearCountAtStageClear() const;
  bool IsClearPopupLayoutChange() const;
  bool IsAutoClearPopupNext() const;
  float AutoClearPopupNextTime() const;
  int ShowSkinButtonStage() const;
  bool IsShowDailyMission() const;
  int ShowDailyMissionStage() const;
  const std::shared_ptr<DailyMissionModel> DailyMission = std::make_shared<DailyMissionModel>();

  // Advertising moments.

  /// To be asked once for a win: it also counts the wins past the end of the stage lists.
  bool IsShowInterAdAtGameClear();
  InterStitialTimingOnClear GetIntersAdTimingOnClear() const;
  void SendInterAdLog() const;
  bool IsShowInterAdAtGameExit() const { return false; }
  /// The seconds in the background after which coming back is such a moment.
  float GetInterAdFromBackgroundInterval() const;
  /// When the application last went to the background.
  int64_t BackgroundUnixTimeCache = 0;

 private:
  static StageType GetStageType();
  StageData GetStageData(StageType type) const;
  bool ShowsButtons(int arrangement) const;
  void SendStartLog() const;
  void SendGameClearLog() const;

  StageType _currentStageType;
  int _normalStageNum;
  int _specialStageNum;
  StageData _stageData;
  std::string _winStreakText;
};

}  // namespace pellow
