/*
 * Swaps a settings button with the popups it opens: the panel hides on a click and returns when
 * the last popup closes. Show acts only in a data-protection zone; elsewhere a hidden panel stays
 * hidden.
 */
#include "outgame/setting_panel.h"

#include "foundation/popup_manager.h"
#include "integration/gdpr_service.h"
#include "integration/vibrate_manager.h"
#include "outgame/config_popup.h"

namespace pellow {

void SettingPanel::OnStart() {
  _settingBtn->OnClick().Subscribe(this, [this] {
    QXVibrateManager::I()->PlayVibrate(VibrateType::Medium);
    ShowConfigPopup();
    Hide();
  });
}

void SettingPanel::Show() {
  if (GDPRService::I()->IsGDPRTimeZone()) GetObject().SetActive(true);
}

void SettingPanel::ShowConfigPopup() {
  const Ref<ConfigPopup> settings = QXPopupManager::I()->Create<ConfigPopup>(Popup::ConfigPopup);
  settings->Init();
  const Subscription comeBack = settings->OnHide().Subscribe(this, [this] { Show(); });
  settings->OnClickDataSetting().Subscribe(this, [this, settings, comeBack] {
    // Must come before Hide, whose OnHide would otherwise bring the panel back while the consent
    // popup is still open. That popup's own OnHide takes over the return.
    comeBack.Cancel();
    ShowGDPRConfigPopup();
    settings->Hide();
  });
  settings->Show();
}

void SettingPanel::ShowGDPRConfigPopup() {
  const Ref<BasePopup> consent = QXPopupManager::I()->Create<BasePopup>(Popup::GDPRConfigPopup);
  consent->OnHide().Subscribe(this, [this] { Show(); });
  consent->Show();
}

}  // namespace pellow
