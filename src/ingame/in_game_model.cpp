/*
 * Answers what one play of a stage needs to know and records its start and its clear. The
 * constructor takes the stage type, the stage numbers and the stage data from the player's
 * progress, and the later methods build on those members. Most of the questions about what to show
 * combine them with values that are read from the parameter service at each call. OnStageStart()
 * and OnGameClear() write progress back, and CreatePuzzleDTO() gathers the stage's contents,
 * layout and settings into one object for the puzzle.
 */
#include "ingame/in_game_model.h"

#include <algorithm>
#include <cmath>

#include "database/db_model.h"
#include "database/sqlite_helper.h"
#include "engine/core/format.h"
#include "foundation/const.h"
#include "integration/analytics_service.h"
#include "integration/review_service.h"
#include "puzzle/view/nut_parameter.h"
#include "puzzle/view/stage_position_view.h"
#include "services/consecutive_clear_service.h"
#include "services/daily_mission_service.h"
#include "services/parameter_service.h"
#include "services/player_service.h"
#include "services/skin_service.h"
#include "services/stage_content_service.h"
#include "services/stage_misc_service.h"
#include "services/stage_service.h"
#include "services/word_service.h"

namespace pellow {
namespace {

/// The only nut skin that can move in another style.
constexpr int kPlainSkinId = 1;

const ParameterService& Parameters() { return *ParameterService::I(); }
std::string Word(const char* key) { return WordService::I()->GetWord(key); }

// Whether the pieces can be placed in the layout: there must be at least one row, no more rows
// than containers, and no row with more pieces than a container holds. Spare containers are fine.
bool Fits(const PuzzleDTO::Grid& pieces, const StagePositionView& layout) {
  const auto fitsContainer = [&](const std::vector<int>& row) {
    // Zeros are empty places and do not count, so the row {3, 0, 5, 0} holds two pieces.
    return std::ssize(row) - std::ranges::count(row, 0) <= layout.ClearPieceCount;
  };
  return !pieces.empty() && pieces.size() <= layout.PieceContainerViews.size() &&
         std::ranges::all_of(pieces, fitsContainer);
}

}  // namespace

// Members are initialised in the order of their declaration, whatever this list says.
// GetStageData() reads the stage numbers, so both must be declared ahead of _stageData.
InGameModel::InGameModel()
    : _currentStageType(GetStageType()),
      _normalStageNum(PlayerService::I()->CurrentStageNum()),
      _specialStageNum(PlayerService::I()->PlayerCurrentSpecialStageOrder()),
      _stageData(GetStageData(_currentStageType)),
      _winStreakText(Word(Const::WinStreakText)) {
  // Resets the outcome, which becomes Clear only in OnGameClear().
  ResultType = ResultType::None;
}

StageType InGameModel::GetStageType() {
  return PlayerService::I()->IsSpecialLevel() ? StageType::Special : StageType::Normal;
}

StageData InGameModel::GetStageData(StageType type) const {
  return type == StageType::Special ? StageService::I()->GetStageDataAtSpecial(_specialStageNum)
                                    : StageService::I()->GetStageDataAtNormal(_normalStageNum);
}

void InGameModel::OnStageStart() {
  // A special stage is offered once, whether or not it is then won.
  if (!IsNormalStage()) PlayerService::I()->IncrementPlayerCurrentSpecialStageOrder();
  SendStartLog();
}

void InGameModel::OnGameClear() {
  ResultType = ResultType::Clear;
  StageService::I()->ResetNowStage();
  // The log, the progress and the streak are handed over as one block, so that they are saved
  // together.
  SQLiteHelper::I()->SaveTogether([this] {
    SendGameClearLog();
    if (IsNormalStage()) {
      PlayerService::I()->InCreaseCurrentStageNum();
    } else {
      // The order of special stages already moved on in OnStageStart(), so a clear only drops the
      // flag here.
      PlayerService::I()->SetSpecialLevelFlag(false);
    }
    // Clears of both kinds of stage add to the streak, as long as the parameter enables it.
    if (EnableConsecutiveClear()) ConsecutiveClearService::I()->IncrementConsecutiveClearCount();
  });
}

void InGameModel::SendStartLog() const {
  using enum GoogleAnalyticsContentType;
  const char* name =
      IsNormalStage() ? Const::AnalyticsStartNormalLevel : Const::AnalyticsStartSpecialLevel;
  // The event's name carries the order of the stage being played, while the value beside it is the
  // normal stage number even for a special stage.
  AnalyticsService::I()->SendEventWithGoogleAnalytics(Format(name, CurrentOrder()), _normalStageNum,
                                                      IsNormalStage() ? Start : SpStart, true);
}

void InGameModel::SendGameClearLog() const {
  AnalyticsService& analytics = *AnalyticsService::I();
  if (!IsNormalStage()) {
    analytics.SendEventWithGoogleAnalytics(
        Format(Const::AnalyticsClearSpecialLevel, _specialStageNum), _normalStageNum,
        GoogleAnalyticsContentType::SpClear, true);
    // Leaving here keeps special stages out of the review count and the second clear event below.
    return;
  }
  ReviewService::I()->IncreaseClearCountForReview();
  analytics.SendEventWithGoogleAnalytics(Format(Const::AnalyticsClearNormalLevel, _normalStageNum),
                                         _normalStageNum, GoogleAnalyticsContentType::Clear, true);
  analytics.SendTenjinClearEvent(_normalStageNum);
}

// The tuning switch wins over the stage's own layout. CreatePuzzleDTO() tests the same switch, so
// the prefab and the layout rows are replaced together.
std::string InGameModel::GetStagePositionName() const {
  if (Tuning().IgnoreMasterStagePositionPrefab) return Tuning().FixedStagePositionPrefab;
  return _stageData.StagePosition ? _stageData.StagePosition->PositionName : "";
}

std::shared_ptr<const PuzzleDTO> InGameModel::CreatePuzzleDTO(StagePositionView& view) const {
  PuzzleDTO::Grid pieces = StageContentService::I()->GetStageContents(_stageData.ContentId);
  // Checked before anything is built, so a puzzle with more pieces than its layout can show is
  // never handed out. The caller has to expect the exception.
  if (!Fits(pieces, view)) throw MissingStageError("the stage's pieces do not fit its layout");

  // These stay empty when tuning ignores the master layout; the puzzle is then built without
  // layout rows, details or material changes.
  RowPtr<StagePositionDTO> position;
  RowList<StagePositionRowDTO> rows;
  RowList<StagePositionDetailDTO> details;
  RowList<StageMaterialChangeSetDTO> materialChanges;
  if (!Tuning().IgnoreMasterStagePositionPrefab) {
    const StageMiscService& misc = *StageMiscService::I();
    position = _stageData.StagePosition;
    rows = misc.GetStagePositionRows(position->PositionName);
    details = misc.GetStagePositionDetails(position->StagePositionDetailId);
    materialChanges = misc.GetStageMaterialChangeSet(position->MaterialChangeSetId);
  }
  // The parameter decides the style only while the plain nut skin is worn. Every other skin moves
  // as Nuts, whatever the parameter says.
  const NutMoveType nutMoveType = SkinService::I()->GetWornSkinId(SkinType::Nut) == kPlainSkinId
                                      ? Parameters().GetEnum<NutMoveType>("nut_move_type")
                                      : NutMoveType::Nuts;
  // The preview needs its own parameter and also waits for the stage from which the header buttons
  // are shown.
  const bool showsPreview =
      Parameters().GetBool("is_show_transparent_add_container") && IsShowHeaderButtonsStage();

  // The pieces are moved into the result, so nothing after this may read them, and the fit check
  // had to come first.
  return std::make_shared<const PuzzleDTO>(
      std::move(pieces), CurrentOrder(), _currentStageType, _stageData.EnableHideGimmick,
      view.ClearPieceCount, position, view, rows, materialChanges,
      StageContentService::I()->GetPlateContents(_stageData.ContentId),
      _stageData.EnablePlateGimmick, _stageData.EnableInvisibleGimmick, nutMoveType, details,
      GetBackGroundId(), showsPreview);
}

// The worn theme's background is used only if the parameter is on, the theme has a row and the
// row's id is not 0. Failing any of these, the stage's own background stands.
int InGameModel::GetBackGroundId() const {
  if (Parameters().GetInt("use_theme_skin_background") != 0) {
    const auto themed = FindRow(DBModel::I()->Game.Background, &BackgroundDTO::SkinId,
                                SkinService::I()->GetWornSkinId(SkinType::Theme));
    if (themed && themed->BackgroundId != 0) return themed->BackgroundId;
  }
  return _stageData.BackgroundId;
}

std::string InGameModel::GetStageTitle() const {
  if (!IsNormalStage()) {
    return Format("<size=35><color=white>{0}</color></size>", Word(Const::StageLevelSpecialText));
  }
  return Format(
      "<size=25><color=white>{0}</color></size>\n<size=50><color=white>{1}</color></size>",
      Word(Const::StageLevelText), _normalStageNum);
}

// Hard mode is tested before the kind of stage, so a hard special stage is announced as hard. Only
// a normal stage without hard mode shows its number.
std::string InGameModel::GetStageBarTitle() const {
  if (IsHardMode() || !IsNormalStage()) {
    return Format("<size=62><color=white>{0}</color></size>",
                  Word(IsHardMode() ? Const::CutInHardModeText : Const::CutInSpecialText));
  }
  return Format("<size=60><color=white>{0} </size></color></size><color=white>{1}</color>",
                Word(Const::CutInLevelText), _normalStageNum);
}

bool InGameModel::IsShowOfflinePopup() const { return Parameters().GetBool("show_offline_popup"); }

// Special stages have a title at any time. For normal ones the limit is inclusive: with a
// parameter of 5, stage 4 has none and stage 5 does.
bool InGameModel::IsShowTitle() const {
  return !IsNormalStage() ||
         Parameters().GetParam(Const::ShowHeaderLevelTextStage) <= _normalStageNum;
}

bool InGameModel::IsShowHeaderButtonsStage() const {
  return Parameters().GetParam(Const::ShowHeaderButtonsStage) <= _normalStageNum;
}

bool InGameModel::IsShowHeaderBtns() const { return ShowsButtons(0); }

bool InGameModel::IsShowFooterBtns() const { return ShowsButtons(1); }

// The header asks with 0 and the footer with 1 against the same parameter, so at most one of them
// shows its buttons, and any other value hides both. Special stages skip the stage limit.
bool InGameModel::ShowsButtons(int arrangement) const {
  return (!IsNormalStage() || IsShowHeaderButtonsStage()) &&
         Parameters().GetInt("use_under_ui") == arrangement;
}

bool InGameModel::IsShowCutIn() const { return Parameters().GetBool(Const::IsShowCutIn); }

bool InGameModel::IsShowClearCountAtCutIn() const {
  return Parameters().GetBool(Const::IsShowClearCountAtCutIn);
}

bool InGameModel::EnableConsecutiveClear() const {
  return Parameters().GetBool(Const::EnableConsecutiveClear);
}

int InGameModel::ConsecutiveClearCount() const {
  return ConsecutiveClearService::I()->ConsecutiveClearCount();
}

bool InGameModel::IsShowClearCountAtStageClear() const {
  return Parameters().GetBool(Const::IsShowClearCountAtStageClear);
}

bool InGameModel::IsClearPopupLayoutChange() const {
  return Parameters().GetBool(Const::IsClarPopupLayoutChange);
}

bool InGameModel::IsAutoClearPopupNext() const {
  return Parameters().GetBool(Const::IsAutoClearPopupNext);
}

float InGameModel::AutoClearPopupNextTime() const {
  return Parameters().GetParam(Const::AutoClearPopupNextTime);
}

int InGameModel::ShowSkinButtonStage() const {
  return Parameters().GetInt(Const::ShowSkinButtonsStage);
}

// Judged by the normal stage number, even while a special stage is played.
bool InGameModel::IsShowDailyMission() const {
  return DailyMissionService::I()->IsEnableShowDailyMission(_normalStageNum);
}

int InGameModel::ShowDailyMissionStage() const {
  return Parameters().GetInt(Const::ShowDailyMissionStage);
}

// Not a pure question: past the last prepared stage, each call counts one more clear. Call it once
// for each clear, or the advertisements come too early.
bool InGameModel::IsShowInterAdAtGameClear() {
  const auto isDue = [](int count, const char* intervalKey) {
    const float interval = Parameters().GetParam(intervalKey);
    // With an interval of 3, counts 1 and 2 are not due and 3 is. An interval of 0 turns the
    // advertisements off, though the clears are still counted.
    return interval != 0 && std::fmod(static_cast<float>(count), interval) == 0;
  };
  StageService& stages = *StageService::I();
  if (!IsNormalStage() && stages.IsReachLastSpecialStage(_specialStageNum)) {
    // Normal and special stages have separate counters and intervals, so playing one kind does not
    // bring the other's advertisement closer.
    return isDue(++stages.OverPreparationSpecialCount,
                 "show_interval_ads_over_preparation_special_stage");
  }
  if (IsNormalStage() && stages.IsReachLastNormalStage(_normalStageNum)) {
    return isDue(++stages.OverPreparationCount, "show_interval_ads_over_preparation_stage");
  }
  // While prepared stages remain, the stage's own data decides.
  return _stageData.IsShowAdsOnClear;
}

InterStitialTimingOnClear InGameModel::GetIntersAdTimingOnClear() const {
  return Parameters().GetEnum<InterStitialTimingOnClear>(Const::InterstitialTimingOnClear);
}

void InGameModel::SendInterAdLog() const {
  using enum GoogleAnalyticsContentType;
  const char* name = IsNormalStage() ? Const::AnalyticsInterstitialNormalLevel
                                     : Const::AnalyticsInterstitialSpecialLevel;
  // Here CurrentOrder() is sent as the value too, where the start and clear logs send the normal
  // stage number.
  AnalyticsService::I()->SendEventWithGoogleAnalytics(Format(name, CurrentOrder()), CurrentOrder(),
                                                      IsNormalStage() ? LevelInter : SpLevelInter,
                                                      true);
}

// Each kind of stage has its own parameter, so tuning one leaves the other as it is.
float InGameModel::GetInterAdFromBackgroundInterval() const {
  return Parameters().GetParam(IsNormalStage() ? Const::InterstitialTimeFromBackgroundNormalStage
                                               : Const::InterstitialTimeFromBackgroundSpecialStage);
}

}  // namespace pellow
