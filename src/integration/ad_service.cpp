/*
 * Runs rewarded videos and keeps the game's sound in step with them. InitSdk() prepares the
 * mediation and loads the first video; until that is done, ShowMAXVideoAd() refuses.
 * ShowRewardVideoAd() wraps the caller's callbacks in a shared request, silences the game as the
 * video is about to show, and restores the volumes when it succeeds, fails or closes.
 */
#include "integration/ad_service.h"

#include <memory>
#include <utility>

#include "database/db_model.h"
#include "engine/core/scenes.h"
#include "engine/flow/timers.h"
#include "foundation/audio_manager.h"
#include "foundation/globals.h"
#include "platform/clients.h"
#include "services/parameter_service.h"
#include "services/player_service.h"
#include "services/rows.h"

namespace pellow {
namespace {

void SetVolumes(float music, float effects) {
  const Ref<QXAudioManager> audio = QXAudioManager::I();
  // Without an audio manager there is nothing to set, so the call does nothing.
  if (!audio) return;
  audio->SetBgmVolume(music);
  audio->SetSEVolume(effects);
}

void Silence() { SetVolumes(0, 0); }
// Reads the player's settings at the moment of restoring, so no earlier volume has to be
// remembered.
void Restore() { SetVolumes(PlayerService::I()->BgmVolume(), PlayerService::I()->SeVolume()); }

/// One call of ShowRewardVideoAd(). Its callbacks belong to the scene that made it.
struct RewardRequest : Lifetime {
  Action<> onSuccess, onFailed, onWillShow;
  bool isLoad = false;
};

}  // namespace

void AdService::InitSdk(Action<> onSdkInit) {
  platform::AdMediation& mediation = platform::Clients::Current().mediation;
  // Subscribed before Initialize() is called below, so that the event cannot be missed. Consent is
  // passed on before the first ad is loaded.
  mediation.OnInitialized().First().Subscribe(this, [this, &mediation, onSdkInit] {
    mediation.SetUserConsent(PlayerService::I()->IsShareMyData());
    MAXVideoAdInstace.LoadAd(GlobalSdkId::MaxRewardId);
    onSdkInit();
    _isMaxInitialized = true;
  });
  mediation.SetSdkKey(GlobalSdkId::MaxSdkKey);
  mediation.Initialize();
}

void AdService::ShowRewardVideoAd(Action<> onSuccess, Action<> onFailed, Action<> onWillShow) {
  const auto request = std::make_shared<RewardRequest>();
  request->onSuccess = std::move(onSuccess);
  request->onFailed = std::move(onFailed);
  request->onWillShow = std::move(onWillShow);
  // Leaving the scene empties the callbacks, which may refer to objects that go with it. The
  // request itself lives on in the lambdas below, so the sound is still restored.
  Scenes::OnUnloaded().First().Subscribe(*request, [&record = *request] {
    record.onSuccess = record.onFailed = record.onWillShow = nullptr;
  });

  const float timeout = ParameterService::I()->GetParam("reward_video_ad_result_timeout");
  _timeoutDisposable = Timer(timeout).Subscribe(this, [this, request] {
    std::exchange(_timeoutDisposable, {}).Cancel();
    // Once the video is showing, the timer must leave the volumes alone, or the game would be
    // heard over it.
    if (!request->isLoad) Restore();
  });

  // Guarded, because a caller's error must not leave the game silent.
  ShowMAXVideoAd(
      [request] {
        request->isLoad = true;
        Silence();
        Guarded(request->onWillShow);
      },
      [request] {
        // The closing callback restores the volumes too; setting the same stored values twice
        // changes nothing.
        Guarded(request->onSuccess);
        Restore();
      },
      [request] {
        Guarded(request->onFailed);
        Restore();
      },
      Restore);
}

bool AdService::ShowMAXVideoAd(Action<> willShowCB, Action<> successCB, Action<> failedCB,
                               Action<> onClosedCB) {
  // Returns before any callback is stored, so a refused call runs none of them.
  if (!_isMaxInitialized) return false;
  // There is one set of handlers, so each call replaces those of the call before.
  MAXVideoAdInstace.OnVideoAdSucceeded = std::move(successCB);
  MAXVideoAdInstace.OnVideoAdClosed = std::move(onClosedCB);
  // Copied here and moved only on the next line, because failing to load and failing to show share
  // one callback.
  MAXVideoAdInstace.OnFailed = failedCB;
  MAXVideoAdInstace.OnFailedToLoad = std::move(failedCB);
  MAXVideoAdInstace.WillShow = std::move(willShowCB);
  return MAXVideoAdInstace.Show();
}

bool AdService::IsRewardReady() const {
  return _isMaxInitialized && MAXVideoAdInstace.IsRewardReady();
}

void AdService::ShowFullScreenAd(Action<> onSuccess, Action<> /*onFailed*/, Action<> onWillShow) {
  onWillShow();
  onSuccess();
}

std::string AdService::GetSdkId(const std::string& key) const {
  const auto row = FindRow(DBModel::I()->Game.SdkIds, &SdkIdsDTO::Keyword, key);
  // An unknown key gives an empty string, not an error.
  return row ? row->Android : "";
}

}  // namespace pellow
