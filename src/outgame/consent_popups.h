// The dialogs of a data-protection zone: the consent to sharing data, with its list of partners,
// and the agreement to the terms. Both are ready as soon as they are created.
#pragma once

#include <string>

#include "engine/ui/toggle.h"
#include "foundation/base_popup.h"

namespace pellow {

class PartnerLinkCell : public Component {
 public:
  static constexpr float InputInterval = 0.5f;

  void Init(std::string title, std::string url);
  void OnClickLink();

  // Wired by the template.
  Ref<Button> _linkBtn;
  Ref<Text> _btnText;

 private:
  void OnCreate() override { Bind(); }
  void Bind();

  std::string _url;
};

class GDPRConfigPopup : public BasePopup {
 public:
  static constexpr float InputInterval = 0.5f;

  void OnClickDeleteAllMyData();
  /// Stores the choice at once. The yes button shows only while sharing is on.
  void OnShareMyDataToggleValueChanged(bool isOn);

  // Wired by the template.
  Ref<Toggle> _shareMyDataToggle;
  Ref<Button> _deleteAllMyDataBtn;
  Ref<Object> _disableImageObject;
  Ref<Object> _scrollViewContent;

 private:
  void OnCreate() override;
  void Bind();
  void SetPartnerLinkList();
};

class ConfirmationOfTermsPopup : public BasePopup {
 public:
  static constexpr float InputInterval = 0.5f;

  void OnClickTermsOfUse();
  void OnClickPrivacyPolicy();

  // Wired by the template.
  Ref<Button> _termsOfUseBtn, _privacyPolicyUseBtn;
  Ref<Toggle> _agreeAllToggle;

 private:
  void OnCreate() override;
  void Bind();
};

}  // namespace pellow
