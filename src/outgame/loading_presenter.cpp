#include "outgame/loading_presenter.h"

#include <array>

#include "database/sqlite_helper.h"
#include "engine/core/errors.h"
#include "engine/core/scenes.h"
#include "engine/flow/routine.h"
#include "engine/host/app.h"
#include "engine/ui/text.h"
#include "foundation/audio_manager.h"
#include "foundation/common_popup.h"
#include "foundation/game_manager.h"
#include "foundation/globals.h"
#include "foundation/popup_manager.h"
#include "foundation/qx_util.h"
#include "ingame/offline_popup_behaviour.h"
#include "integration/ad_service.h"
#include "integration/analytics_service.h"
#include "integration/firebase_service.h"
#include "integration/gdpr_service.h"
#include "integration/push_service.h"
#include "integration/vibrate_manager.h"
#include "outgame/config_popup.h"
#include "outgame/home_scene_root_view.h"
#include "platform/clients.h"
#include "services/player_service.h"
#include "services/skin_service.h"
#include "services/version_service.h"

namespace pellow {
namespace {

constexpr float kVersionFadeSeconds = 0.2f;

// Two saves, since this is nothing that the player did: the skins in one commit, because a start
// that is killed between two would never be granted the rest, and then wearing them. A collection
// that cannot be stored then binds the profile to it in no later save.
void GrantDefaultSkins() {
  constexpr std::array kTypes{SkinType::Nut, SkinType::Bolt, SkinType::Theme};
  SkinService& skins = *SkinService::I();
  SQLiteHelper::I()->SaveTogether([&] {
    for (const SkinType type : kTypes) {
      skins.CreatePlayerSkin(skins.GetDefaultSkinId(type), /*isAcquired=*/true);
    }
  });
  SQLiteHelper::I()->SaveTogether([&] {
    for (const SkinType type : kTypes) {
      PlayerService::I()->SetPlayerSkinId(skins.GetDefaultSkinId(type));
    }
  });
}

CommonPopup& OpenNotice(const std::string& title, const std::string& text) {
  CommonPopup& popup = *QXPopupManager::I()->Create<CommonPopup>(Popup::Common);
  popup.Init(title, text);
  return popup;
}

/// A notice whose button ends the game.
void OpenLastNotice(const std::string& title, const std::string& text) {
  OpenNotice(title, text).YesEvent += [] { App::Current().Quit(); };
}

/// Opens a consent popup, and ends once the player has said yes.
Task<> AskConsent(Popup kind) {
  Scope waiting;
  bool isYes = false;
  const Ref<BasePopup> popup = QXPopupManager::I()->Create<BasePopup>(kind);
  popup->YesEvent += BindTo(waiting, [&] { isYes = true; });
  popup->Show();
  co_await Until([&] { return isYes; });
}

}  // namespace

void LoadingPresenter::OnStart() {
  _versionText->GetObject().SetActive(false);
  StartRoutine(this, StartOrExplain());
}

// The error sink is silent for players, who would be left waiting on this screen.
Task<> LoadingPresenter::StartOrExplain() {
  try {
    co_await LoadingAppAsync();
  } catch (const StartError&) {
    throw;
  } catch (const std::exception&) {
    OpenLastNotice("Error", "The game data could not be loaded.");
    throw;
  }
}

Task<> LoadingPresenter::LoadingAppAsync() {
  co_await Until([] { return App::Current().IsSplashFinished(); });
  co_await GM::I()->InitSetting();
  co_await ShowNotificationRequestPopup();
  co_await StartOutsideServices();
  co_await LoadMasterData();

  OfflinePopupBehaviour::I()->DisableIfNetworkUnreachable();
  co_await ShowForceUpdateAppPopup();

  PlayerService::I()->SaveGameStartTime();
  AnalyticsService::I()->IncreaseAppStartCount();
  PushService::I()->DeleteLocalPush();
  PushService::I()->SetSubscribe(true);
  if (SkinService::I()->CountAcquiredSkins() <= 1) GrantDefaultSkins();
  // What a damaged or older profile selects in place of a skin is stored as it is drawn; a skin
  // that this master only hides stays selected.
  SkinService::I()->MendSelectedSkins();
  SkinService::I()->SkinAcquireByCurrentStage();
  co_await ShowGDPRConfigPopup();

  SetupFeedback();
  co_await LoadNextSceneAsync();
}

Task<> LoadingPresenter::StartOutsideServices() {
  AdService::I()->InitSdk([] {
    SetAttribution();
    FirebaseService::I()->InitFirebaseSDK();
    AnalyticsService::I()->InitAnalyticsSDK();
  });
  co_await Until([] { return AdService::I()->IsMaxInitialized(); });
}

void LoadingPresenter::SetAttribution() {
  const platform::Clients& clients = platform::Clients::Current();
  // The attribution service is connected twice at every start; this is no slip.
  clients.attribution.Connect(GlobalWord::TENJIN_API_KEY);
  clients.attribution.Connect(GlobalWord::TENJIN_API_KEY);
  clients.attribution.TrackImpressions(clients.mediation);
}

Task<> LoadingPresenter::LoadMasterData() {
  const auto onLoadVersion = [this] {
    const VersionService& versions = *VersionService::I();
    SetMasterInfo(versions.GetAppVersion(), versions.GetGameMasterVersion(),
                  versions.GetDisplayMasterEnv());
  };
  const auto onFailed = [this] {
    StartRoutine(this, ShowOfflinePopup());
    StopRoutines(this);
  };
  return GM::I()->LoadMasterDataAsync(onLoadVersion, onFailed);
}

void LoadingPresenter::SetMasterInfo(const std::string& appVersion, int gameMasterVersion,
                                     const std::string& masterEnv) {
  _versionText->GetObject().SetActive(true);
  _versionText->SetText(VersionLine(appVersion, gameMasterVersion, masterEnv));
  _versionText->SetAlpha(0);
  TweenAlpha(*_versionText, 1, kVersionFadeSeconds);
}

void LoadingPresenter::SetupFeedback() {
  // After a reboot this scene's two have given way to those of the first visit.
  (_audioManager ? _audioManager : QXAudioManager::I())->Setup();
  (_hapticManager ? _hapticManager : QXVibrateManager::I())->Setup();
}

Task<> LoadingPresenter::LoadNextSceneAsync() {
  const bool isFirstStage = PlayerService::I()->CurrentStageNum() == 1;
  if (!isFirstStage) HomeSceneRootView::IsTitleAnimation = true;
  const char* scene = isFirstStage ? GlobalSceneName::InGame : GlobalSceneName::Home;
  co_await Scenes::Load(scene);
}

// This platform needs no permission to show a notification.
Task<> LoadingPresenter::ShowNotificationRequestPopup() { co_return; }

Task<> LoadingPresenter::ShowOfflinePopup() {
  OpenLastNotice(GlobalWord::FailDownloadMasterdataTitle, GlobalWord::FailDownloadMasterdataWord);
  co_await Forever();
}

Task<> LoadingPresenter::ShowForceUpdateAppPopup() {
  if (!VersionService::I()->IsForceUpdateAppVersion()) co_return;
  CommonPopup& popup = OpenNotice(GlobalWord::ForceUpdateTitle, GlobalWord::ForceUpdateDesc);
  popup.YesEvent = [] { QXUtil::OpenMasterLink(VersionService::I()->ForceUpdateLink()); };
  co_await Forever();
}

Task<> LoadingPresenter::ShowGDPRConfigPopup() {
  if (!GDPRService::I()->IsGDPRTimeZone() || PlayerService::I()->IsShareMyData()) co_return;
  co_await AskConsent(Popup::GDPRConfigPopup);
}

Task<> LoadingPresenter::ShowConfirmationOfTermsPopup() {
  if (!GDPRService::I()->IsGDPRTimeZone() || PlayerService::I()->IsAgreeServiceTerms()) co_return;
  co_await AskConsent(Popup::ConfirmationOfTermsPopup);
  PlayerService::I()->SetAgreeServiceTerms(true);
}

}  // namespace pellow
