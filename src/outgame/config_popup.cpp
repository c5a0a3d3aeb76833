/*
 * Fills the settings popup and connects its buttons. Init decides which buttons the player gets,
 * draws the switch masks and the version line, and binds the clicks last. The switches go through
 * PlayerService and are drawn again from what it then reports, while the data setting is only
 * published, so that whoever opened the popup decides what follows.
 */
#include "outgame/config_popup.h"

#include "engine/core/format.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/app_version.h"
#include "foundation/globals.h"
#include "integration/gdpr_service.h"
#include "platform/url.h"
#include "services/parameter_service.h"
#include "services/player_service.h"
#include "services/version_service.h"

namespace pellow {
namespace {

constexpr float kSwitchInterval = 0.2f;

bool IsExactlyOne(const char* parameter) { return ParameterService::I()->GetParam(parameter) == 1; }

}  // namespace

std::string VersionLine(const std::string& appVersion, int gameMasterVersion,
                        const std::string& masterEnv) {
  // With an empty environment the shorter pattern leaves out the last separator too; "1.4.0", 23
  // and "dev" give "1.4.0_23_dev".
  return Format(masterEnv.empty() ? "{0}_{1}" : "{0}_{1}_{2}", appVersion, gameMasterVersion,
                masterEnv);
}

// Call it once for each popup: a second call would bind the buttons again, and one click on a
// switch would then flip it twice.
void ConfigPopup::Init() {
  const bool inZone = GDPRService::I()->IsGDPRTimeZone();
  // The zone picks which parameter rules the contact button, and only the value 1 shows it. The
  // data setting needs both the zone and its own parameter.
  _contactUsBtn->GetObject().SetActive(
      IsExactlyOne(inZone ? "is_show_eu_contact_us_btn" : "is_show_contact_us_btn"));
  _dataSettingBtn->GetObject().SetActive(inZone && IsExactlyOne("is_show_eu_data_setting_btn"));
  ShowSwitches();
  SetMasterInfo(QXAppVersion::GetAppVersion(), VersionService::I()->GetGameMasterVersion(),
                VersionService::I()->GetDisplayMasterEnv());
  Bind();
}

void ConfigPopup::SetMasterInfo(const std::string& appVersion, int gameMasterVersion,
                                const std::string& masterEnv) {
  _versionText->SetText(VersionLine(appVersion, gameMasterVersion, masterEnv));
}

void ConfigPopup::Bind() {
  _soundBtn->OnClick().Throttle(kSwitchInterval).Subscribe(this, [this] {
    PlayerService::I()->SwitchEnableSound();
    ShowSwitches();
  });
  _vibeBtn->OnClick().Throttle(kSwitchInterval).Subscribe(this, [this] {
    PlayerService::I()->SwitchEnableVibe();
    ShowSwitches();
  });

  const auto clicks = [](Button* button) { return button->OnClick().Throttle(InputInterval); };
  clicks(_termsOfUseBtn).Subscribe(this, [this] { OnClickTermsofUse(); });
  clicks(_privacyPolicyBtn).Subscribe(this, [this] { OnClickPrivacyPolicy(); });
  clicks(_contactUsBtn).Subscribe(this, [this] { OnClickContactUs(); });
  clicks(_dataSettingBtn).Subscribe(this, [this] { _onClickDataSetting.Publish(); });
}

void ConfigPopup::ShowSwitches() {
  // The masks mean "off", hence the negation. Reading the service instead of flipping the mask
  // keeps the picture equal to the player's actual setting.
  _soundBtnMask->GetObject().SetActive(!PlayerService::I()->Sound());
  _vibeBtnMask->GetObject().SetActive(!PlayerService::I()->Vibe());
}

void ConfigPopup::OnClickTermsofUse() { platform::OpenUrl(GlobalWord::TermsURL()); }
void ConfigPopup::OnClickPrivacyPolicy() { platform::OpenUrl(GlobalWord::PrivacyPolicyURL()); }
void ConfigPopup::OnClickContactUs() { GDPRService::I()->OpenContactUsMailer(); }

}  // namespace pellow
