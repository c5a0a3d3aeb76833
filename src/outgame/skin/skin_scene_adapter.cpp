/*
 * Moves between the home scene and the skin scene, and gives out skins for rewarded videos.
 * OpenSkinScene raises a flag that CloseSkinScene lowers, so openings and closings must alternate.
 * A close arrives as a broker message, reports the selected skins, loads the home scene and then
 * tells the subscribers. Init must have read the default ids before a close, since the report
 * leaves defaults out.
 */
#include "outgame/skin/skin_scene_adapter.h"

#include <stdexcept>

#include "engine/core/format.h"
#include "engine/core/scenes.h"
#include "engine/flow/broker.h"
#include "foundation/audio_manager.h"
#include "foundation/const.h"
#include "foundation/globals.h"
#include "integration/ad_service.h"
#include "integration/analytics_service.h"
#include "services/player_service.h"
#include "services/skin_service.h"

namespace pellow {
namespace {

void SendSkinEvent(const char* format, int skinId) {
  AnalyticsService::I()->SendEvent(Format(format, skinId), true);
}

}  // namespace

void SkinSceneAdapter::Init() {
  Bind();
  _defalutSkinIdNut = SkinService::I()->GetDefaultSkinId(SkinType::Nut);
  _defalutSkinIdBolt = SkinService::I()->GetDefaultSkinId(SkinType::Bolt);
  _defalutSkinIdTheme = SkinService::I()->GetDefaultSkinId(SkinType::Theme);
}

void SkinSceneAdapter::Bind() {
  // The adapter may outlive the scene, and a close is still handled once.
  _closing.Cancel();
  _closing = Broker::Receive<CloseSkinListMessage>().Subscribe(
      this, [this](const CloseSkinListMessage& message) { CloseSkinScene(message); });
}

void SkinSceneAdapter::OpenSkinScene() {
  // Sets the flag and tests its old value in one step: a second call before a close finds true and
  // throws before any scene is loaded.
  if (std::exchange(_isOpeningScene, true)) {
    throw std::logic_error("OpenSkinScene: すでに表示中です");
  }
  Resources::ReleaseUnused();
  Scenes::Load(GlobalSceneName::Skin);
}

void SkinSceneAdapter::CloseSkinScene(const CloseSkinListMessage& message) {
  const PlayerService& player = *PlayerService::I();
  // Compared with the defaults, not with what was selected at the opening. With a non-default
  // theme and a default nut and bolt, every close sends one event, even if nothing was changed.
  const std::pair<int, int> choices[] = {{player.PlayerThemeSkinId(), _defalutSkinIdTheme},
                                         {player.PlayerContainerSkinId(), _defalutSkinIdBolt},
                                         {player.PlayerSkinId(), _defalutSkinIdNut}};
  for (const auto& [selected, byDefault] : choices) {
    if (selected != byDefault) SendSelectGAEvent(selected);
  }
  QXAudioManager::I()->PlayCommonButtonSe();
  Scenes::Load(GlobalSceneName::Home);
  // Lowered before the subscribers hear of the close, so that one of them may open the screen
  // again without an exception.
  _isOpeningScene = false;
  _onCloseSubject.Publish(message.SkinId);
}

void SkinSceneAdapter::AcquireSkinByRewardedAd(const SkinDTO& skin,
                                               std::function<void()> onSuccess) {
  if (SkinService::I()->IsAcquired(skin.SkinId)) {
    throw std::logic_error("AcquireSkinByRewardedAd: すでに獲得済みのスキンを獲得しようとしました");
  }
  // The callback keeps the id and not the reference, which need not live until the video has
  // ended.
  AdService::I()->ShowRewardVideoAd(BindTo(this, [id = skin.SkinId, onSuccess] {
    SkinService::I()->CreatePlayerSkin(id, true);
    SendSkinEvent(Const::AnalyticsClaimSkinSkinList, id);
    SendSkinEvent(Const::AnalyticsClaimAnySkin, id);
    // Called after the skin has been created, so the caller already finds it acquired. An empty
    // function is allowed.
    if (onSuccess) onSuccess();
  }));
}

bool SkinSceneAdapter::IsSkinChange(const SkinDTO& skin) const {
  switch (SkinType(skin.SkinType)) {
    case SkinType::Bolt: return skin.SkinId != PlayerService::I()->PlayerContainerSkinId();
    case SkinType::Theme: return skin.SkinId != PlayerService::I()->PlayerThemeSkinId();
    case SkinType::Nut: return skin.SkinId != PlayerService::I()->PlayerSkinId();
    case SkinType::None: break;
  }
  // A number outside the enum matches no case and ends here too, just like None.
  throw std::invalid_argument(
      Format("{0}: 未定義のスキンタイプです: {1}", "IsSkinChange", skin.SkinType));
}

void SkinSceneAdapter::SendSelectGAEvent(int skinId) {
  SendSkinEvent(Const::AnalyticsSelectSkin, skinId);
}

}  // namespace pellow
