// From the solved board to the next stage.
#include <algorithm>

#include "database/sqlite_helper.h"
#include "engine/core/scenes.h"
#include "engine/flow/timers.h"
#include "engine/io/resources.h"
#include "foundation/audio_manager.h"
#include "foundation/const.h"
#include "foundation/globals.h"
#include "ingame/in_game_presenter.h"
#include "ingame/result/gifts.h"
#include "integration/ad_service.h"
#include "integration/review_service.h"
#include "integration/vibrate_manager.h"
#include "puzzle/view/nut_parameter.h"
#include "services/daily_mission_service.h"
#include "services/mission_key_service.h"
#include "services/parameter_service.h"
#include "services/player_service.h"

namespace pellow {
namespace {

void ReserveCount(std::string key, int count) {
  MissionKeyService::I()->ReserveKey([key = std::move(key), count] {
    MissionKeyService::I()->AddKey(key, /*isSuccess=*/true, /*isContinue=*/false, count);
  });
}

}  // namespace

void InGamePresenter::OnClear() {
  // The developer menu sends "Clear" too, and a stage is won only once.
  if (InGameModel::ResultType == ResultType::Clear) return;
  // All that the win earns is stored in one go, before anything is shown: a player who quits
  // during the result finds it all, and never a part of it.
  SQLiteHelper::I()->SaveTogether([&] {
    _model->OnGameClear();
    Guarded([&] { UpdateMissionKey(_model->NormalStageNum()); });
    Guarded([&] { _clearGifts = Gifts::Advance(); });
  });
  const SortPuzzleModel& board = *_sortPuzzlePresenter->Model();
  if (board.IsAddContainerGuideStage) _sortPuzzlePresenter->DeactivateAddContainerGuide();
  if (board.IsShowGuideInStack) _sortPuzzlePresenter->DeactivateGuideInStack();
  StartRoutine(this, ClearAsync());
}

// The clear has been stored by now (OnClear); this only shows it. The steps before the popup are
// routines of their own, so that an error in one of them cannot strand the player on the solved
// board.
Task<> InGamePresenter::ClearAsync() {
  using enum InterStitialTimingOnClear;
  co_await StartRoutine(this, PlayClearEffect());
  co_await StartRoutine(this, ReviewService::I()->ShowReviewPopup());

  const auto adMoment =
      _model->IsShowInterAdAtGameClear() ? _model->GetIntersAdTimingOnClear() : None;
  if (adMoment == OnDisplayClearPopup) Timer(1).Subscribe(this, [this] { ShowInterAd(); });

  bool isWatchedRewardedAd = false;
  StageResult result = DescribeResult(std::move(_clearGifts));
  result.onClickSkip = BindTo(this, [&](bool isSkip) { isWatchedRewardedAd = !isSkip; });
  co_await _view->ShowClearPanel(result);
  if (adMoment == OnCloseClearPopup && !isWatchedRewardedAd) ShowInterAd();

  const bool offersSpecial = _model->IsSpecialStageChoice();
  if (offersSpecial) co_await _view->ShowStageSpecialChoicePopup();
  Resources::ReleaseUnused();
  if (adMoment == OnSceneTransitioned && (!isWatchedRewardedAd || offersSpecial)) ShowInterAd();
  co_await Scenes::Load(GlobalSceneName::InGame);
}

Task<> InGamePresenter::PlayClearEffect() {
  co_await Seconds(Tuning().DisplayGameClearDelay);
  _sortPuzzlePresenter->OpenAllHiddenPieces();
  _view->ActivateConfettis();
  QXVibrateManager::I()->PlayHaptic(HapticTimingType::OnStageClear);
  QXAudioManager::I()->PlayClearLevelSe();
}

void InGamePresenter::UpdateMissionKey(int stageOrder) {
  if (!DailyMissionService::I()->IsDailyMissionEnableStage(stageOrder)) return;
  _model->DailyMission->FollowDayChange();

  std::vector<int> colors;
  for (const auto& container : _sortPuzzlePresenter->Model()->PieceContainers) {
    if (container->IsCleared()) colors.push_back(container->ContainPieces()[0]->TypeId());
  }
  ReserveCount(MissionKey::Clear_Stage, 1);
  ReserveCount(MissionKey::Clear_Container, static_cast<int>(colors.size()));
  for (const int color : colors) {
    if (color != 0) ReserveCount("piece_" + std::to_string(color), 1);
  }
  MissionKeyService::I()->ExecuteReservedActions();
}

StageResult InGamePresenter::DescribeResult(std::vector<ClearPopupDto> gifts) const {
  const float firstGiftStage = ParameterService::I()->GetParam(Const::ShowSkinButtonsStage);
  const bool showsGifts = _model->IsNormalStage() && !gifts.empty() && firstGiftStage > 0 &&
                          firstGiftStage <= PlayerService::I()->ClearedStageCount();
  // The clear itself switches the missions on for a player who has jumped past their first stage;
  // this visit then has none to show.
  const bool showsMissions =
      _model->IsShowDailyMission() && !_model->DailyMission->Missions.empty();
  const int streak = _model->ConsecutiveClearCount();
  return {.isShowWinStreak = _model->IsShowClearCountAtStageClear(),
          .winStreakText = _model->WinStreakText(),
          .prevCount = std::max(streak - 1, 0),
          .nextCount = streak,
          .isShowGiftProgress = showsGifts,
          .clearPopupDTOs = std::move(gifts),
          .showSkinButtonStage = _model->ShowSkinButtonStage(),
          .isShowDailyMission = showsMissions,
          .showDailyMissionStage = showsMissions ? _model->ShowDailyMissionStage() : 0,
          .dailyMissionModel = _model->DailyMission,
          .isClearPopupLayoutChange = _model->IsClearPopupLayoutChange(),
          .isAutoClearPopupNext = _model->IsAutoClearPopupNext(),
          .delay = _model->AutoClearPopupNextTime(),
          .currentStageType = _model->CurrentStageType()};
}

void InGamePresenter::ShowInterAd() {
  AdService::I()->ShowFullScreenAd(BindTo(this, [this] { _model->SendInterAdLog(); }));
}

void InGamePresenter::GetSkinWithSendGA(int skinId) { Gifts::GetSkinWithSendGA(skinId); }

}  // namespace pellow
