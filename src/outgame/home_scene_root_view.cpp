/*
 * Sets up the title screen for the player's current stage and connects its ways out. Setup binds
 * the buttons, so it should run once for each view; it also fills the level label and uses up the
 * title animation flag. Start and skin buttons load a scene, while the settings open as a popup
 * over this one.
 */
#include "outgame/home_scene_root_view.h"

#include "engine/core/format.h"
#include "engine/core/scenes.h"
#include "foundation/audio_manager.h"
#include "foundation/const.h"
#include "foundation/globals.h"
#include "foundation/popup_manager.h"
#include "outgame/config_popup.h"
#include "services/consecutive_clear_service.h"
#include "services/parameter_service.h"
#include "services/player_service.h"
#include "services/word_service.h"

namespace pellow {

void HomeLogoView::PlayLogoSound() { QXAudioManager::I()->PlaySE(Const::StartLogoSe, 0.03f); }

void HomeSceneRootView::Setup() {
  const int stage = PlayerService::I()->CurrentStageNum();
  LoadOnClick(_startButton, GlobalSceneName::InGame);
  LoadOnClick(_startButtonAdv, GlobalSceneName::InGame);
  _setting->OnClick().Subscribe(this, [this] { OpenSettings(); });

  const float skinsFrom = ParameterService::I()->GetParam(Const::ShowSkinButtonsStage);
  // A parameter of 0 or less hides the skins altogether. With 5, the button is missing at stage 4
  // and appears from stage 5 on.
  _skinButton->GetObject().SetActive(skinsFrom > 0 && skinsFrom <= stage);
  LoadOnClick(_skinButton, GlobalSceneName::Skin);

  const std::string level =
      Format("{0} {1}", WordService::I()->GetWord(Const::HomeLevelText), stage);
  _level->SetText(level);
  if (_levelAdv) _levelAdv->SetText(level);

  // Reads and resets the static flag in one step, so the animation plays only on the visit for
  // which it was requested.
  _titleAnimation->SetEnabled(std::exchange(IsTitleAnimation, false));
  ShowConsecutiveClearCount();
}

void HomeSceneRootView::ShowConsecutiveClearCount() {
  if (ParameterService::I()->GetInt(Const::EnableConsecutiveClear) == 1) {
    _batteryView->PlayIdle(ConsecutiveClearService::I()->ConsecutiveClearCount(), false);
  } else {
    _batteryView->Hide();
  }
}

void HomeSceneRootView::LoadOnClick(Button* button, const char* scene) {
  // The second start button may be absent from the template, and is then skipped here.
  if (!button) return;
  button->OnClick().Subscribe(this, [scene] {
    QXAudioManager::I()->PlayCommonButtonSe();
    Scenes::Load(scene);
  });
}

void HomeSceneRootView::OpenSettings() {
  const Ref<ConfigPopup> settings = QXPopupManager::I()->Create<ConfigPopup>(Popup::ConfigPopup);
  settings->Init();
  // Bound to the popup rather than to this view, so the handler belongs to the settings that it
  // hides.
  settings->OnClickDataSetting().Subscribe(settings, [settings] {
    QXPopupManager::I()->Create<BasePopup>(Popup::GDPRConfigPopup)->Show();
    settings->Hide();
  });
  settings->Show();
}

}  // namespace pellow
