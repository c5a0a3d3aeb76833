// The settings: sound, vibration, the legal pages, the contact mail and the way to the data
// setting. Every switch is stored at once.
#pragma once

#include <string>

#include "engine/ui/image.h"
#include "foundation/base_popup.h"

namespace pellow {

/// "1.4.0_23", and behind it the label of an environment that has one.
std::string VersionLine(const std::string& appVersion, int gameMasterVersion,
                        const std::string& masterEnv);

class ConfigPopup : public BasePopup {
 public:
  static constexpr float InputInterval = 0.5f;

  void Init() override;
  void SetMasterInfo(const std::string& appVersion, int gameMasterVersion,
                     const std::string& masterEnv);
  void Show(Callback /*showCB*/ = {}) override {}

  void OnClickTermsofUse();
  void OnClickPrivacyPolicy();
  void OnClickContactUs();
  Stream<> OnClickDataSetting() const { return _onClickDataSetting; }

  // Wired by the template. A mask shows while its switch is off.
  Ref<Button> _soundBtn, _vibeBtn;
  Ref<Image> _soundBtnMask, _vibeBtnMask;
  Ref<Button> _termsOfUseBtn, _privacyPolicyBtn, _contactUsBtn, _dataSettingBtn;
  Ref<Text> _versionText;

 private:
  Task<> HideCoroutine(Callback hideCB) override { return HideAtOnce(std::move(hideCB)); }
  void Bind();
  void ShowSwitches();

  Subject<> _onClickDataSetting;
};

}  // namespace pellow
