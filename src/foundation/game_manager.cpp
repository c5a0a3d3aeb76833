#include "foundation/game_manager.h"

#include <clocale>

#include "database/db_model.h"
#include "database/sqlite_helper.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/flow/routine.h"
#include "engine/host/app.h"
#include "foundation/audio_manager.h"
#include "foundation/common_popup.h"
#include "foundation/globals.h"
#include "foundation/popup_manager.h"
#include "ingame/in_game_model.h"
#include "ingame/offline_popup_behaviour.h"
#include "integration/analytics_sent_event_service.h"
#include "integration/analytics_service.h"
#include "integration/firebase_service.h"
#include "integration/push_service.h"
#include "services/booster_service.h"
#include "services/daily_mission_service.h"
#include "services/finger_tutorial_service.h"
#include "services/parameter_service.h"
#include "services/player_service.h"
#include "services/skin_service.h"
#include "services/stage_clear_gift_service.h"
#include "services/stage_service.h"
#include "services/word_service.h"

namespace pellow {

void QXGameManager::OnCreate() {
  QXSingletonBehaviour::OnCreate();
  if (Instance() != this) return;
  using enum SQLiteHelper::SaveFailure;
  SQLiteHelper::I()->OnSaveFailed().Subscribe(
      this, [this](SQLiteHelper::SaveFailure failure) { OnSaveFailed(failure == NoSpace); });
}

Task<> QXGameManager::InitSetting() {
  // Our own formatting is "en-US" in any locale; this holds the libraries to the same numbers.
  std::setlocale(LC_NUMERIC, "C");
  EngineLog::SetEnabled(false);
  App::Current().SetTargetFrameRate(GlobalParameter::Fps);
  co_await DBModel::I()->Init();

  PlayerService::I()->Init();
  AnalyticsSentEventService::I()->Init();
  isSetting = true;
}

Task<> QXGameManager::LoadMasterDataAsync(std::function<void()> onLoadVersion,
                                          std::function<void()> failedCB) {
  if (!isSetting || IsInitialized) co_return;
  co_await AnalyticsService::I()->RemoteConfigsReady();
  co_await FirebaseService::I()->RemoteConfigsReady();
  Task<> load = DBModel::I()->LoadMasterData(onLoadVersion, failedCB);
  co_await load;

  // Reading the tables made this a long frame; the first scene is built in another.
  co_await NextFrame();
  CasheData();
}

void QXGameManager::CasheData() {
  if (HasMasterCashe) return;
  HasMasterCashe = true;
  IsReboot = IsInMaintenance = false;
  Clock::SetTimeScale(_timeScale);
  IsInitialized = true;

  // Parameters and words come first, because the others read them.
  ParameterService::I()->RefreshCache();
  WordService::I()->RefreshCache();
  SkinService::I()->RefreshCache();
  FingerTutorialService::I()->RefreshCache();
  StageService::I()->Init();
  StageClearGiftService::I()->RefreshCache();
  DailyMissionService::I()->Init();
  BoosterService::I()->Init();
}

void QXGameManager::Reboot() {
  IsInitialized = HasMasterCashe = false;
  IsReboot = isSetting = true;
}

void QXGameManager::SetTimeScale(float timeScale) {
  _timeScale = timeScale;
  if (HasMasterCashe) Clock::SetTimeScale(timeScale);
}

void QXGameManager::OnPause(bool pauseStatus) {
  if (!IsInitialized) return;
  PushService::I()->DeleteLocalPush();
  if (!DBModel::I()->IsCompleteReady()) return;
  if (!pauseStatus) {
    StartRoutine(this, OnResume());
    return;
  }

  PushService::I()->SetLocalPush();
  // A pause is nothing that the player did, so each table is a save of its own: one that refuses
  // its write binds no other to it. A quit pauses first, so this is also the last try at what
  // earlier saves could not store, which each of these brings along.
  PlayerModel& player = DBModel::I()->Player;
  player.PlayerInfo.SaveAll();
  player.PlayerAnalytics.SaveAll();
  player.PlayerSkin.SaveAll();
}

void QXGameManager::OnSaveFailed(bool isDiskFull) {
  if (_hasToldOfFailedSave || std::exchange(_isTellingOfFailedSave, true)) return;
  StartRoutine(this, TellOfFailedSave(isDiskFull));
}

Task<> QXGameManager::TellOfFailedSave(bool isDiskFull) {
  co_await Until([] {
    const QXPopupManager* popups = QXPopupManager::I();
    return popups && popups->PopupCount() == 0 && InGameModel::ResultType == ResultType::None;
  });
  _isTellingOfFailedSave = false;
  // Told only once it is shown: a warning that could not open is tried again at the next failure.
  const auto popup = QXPopupManager::I()->Create<CommonPopup>(Popup::Common);
  if (!popup) co_return;
  _hasToldOfFailedSave = true;
  popup->Init(GlobalWord::SaveFailedTitle,
              isDiskFull ? GlobalWord::SaveFailedNoSpace : GlobalWord::SaveFailedNotWritable,
              GlobalWord::SaveFailedOkText);
  popup->HideCloseBtn();
  popup->Show();
}

Task<> QXGameManager::OnResume() {
  if (IsInMaintenance || !ParameterService::I()->GetBool("show_offline_popup")) co_return;
  OfflinePopupBehaviour::I()->ShowPopupWhileNetworkUnreachable();
}

DBModel* GD::M() { return DBModel::I(); }

Ref<QXAudioManager> GAM::I() {
  if (!QXAudioManager::Instance()) {
    Instantiate(Resources::LoadTemplate("Prefabs/QX/QXAudioManager"));
  }
  return QXAudioManager::Instance();
}

}  // namespace pellow
