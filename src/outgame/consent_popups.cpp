/*
 * Runs the two consent dialogs and the partner links listed in the first. Each object binds its
 * controls in OnCreate, so it needs no further call from its opener, except that a link cell gets
 * its title and address through Init. The sharing dialog stores its choice itself, whereas the
 * terms dialog only unlocks its yes button and leaves storing the agreement to the code that waits
 * for the yes.
 */
#include "outgame/consent_popups.h"

#include "engine/ui/text.h"
#include "foundation/globals.h"
#include "foundation/qx_util.h"
#include "foundation/resource.h"
#include "integration/gdpr_service.h"
#include "platform/url.h"
#include "services/player_service.h"

namespace pellow {

void PartnerLinkCell::Init(std::string title, std::string url) {
  _url = std::move(url);
  _btnText->SetText(std::move(title));
}

void PartnerLinkCell::Bind() {
  // The handler reads _url at the click, so binding in OnCreate works although Init fills the
  // address later.
  _linkBtn->OnClick().Throttle(InputInterval).Subscribe(this, [this] { OnClickLink(); });
}

void PartnerLinkCell::OnClickLink() { QXUtil::OpenMasterLink(_url); }

void GDPRConfigPopup::OnCreate() {
  BasePopup::OnCreate();
  // The stored choice goes in before Bind listens; the other way round, filling the toggle could
  // pass for a change by the player.
  _shareMyDataToggle->SetOn(PlayerService::I()->IsShareMyData());
  Bind();
  SetPartnerLinkList();
}

void GDPRConfigPopup::Bind() {
  _deleteAllMyDataBtn->OnClick().Throttle(InputInterval).Subscribe(this, [this] {
    OnClickDeleteAllMyData();
  });
  _shareMyDataToggle->OnValueChanged().Subscribe(
      this, [this](bool isOn) { OnShareMyDataToggleValueChanged(isOn); });
}

void GDPRConfigPopup::SetPartnerLinkList() {
  const TemplatePtr cell =
      QXResource::LoadPrefab(JoinPath(ResourcesData::PopupPath, "GDPR/PartnerLinkCell"));
  for (const auto& partner : GDPRService::I()->GetGDPRPartnerLinks()) {
    Instantiate<PartnerLinkCell>(cell, _scrollViewContent).Init(partner->Title, partner->Url);
  }
}

void GDPRConfigPopup::OnClickDeleteAllMyData() { GDPRService::I()->OpenDeleteAllMyDataMailer(); }

void GDPRConfigPopup::OnShareMyDataToggleValueChanged(bool isOn) {
  PlayerService::I()->SetShareMyData(isOn);
  _yesBtn->GetObject().SetActive(isOn);
  _disableImageObject->SetActive(!isOn);
  // Deletion can be requested only while sharing is off, so a player has to withdraw the consent
  // first.
  _deleteAllMyDataBtn->SetInteractable(!isOn);
}

void ConfirmationOfTermsPopup::OnCreate() {
  BasePopup::OnCreate();
  Bind();
  _description->SetText(GlobalWord::ConfirmationOfTermsPopupDescription);
}

void ConfirmationOfTermsPopup::Bind() {
  const auto clicks = [](Button* button) { return button->OnClick().Throttle(InputInterval); };
  clicks(_termsOfUseBtn).Subscribe(this, [this] { OnClickTermsOfUse(); });
  clicks(_privacyPolicyUseBtn).Subscribe(this, [this] { OnClickPrivacyPolicy(); });
  // The yes button follows the toggle both ways: taking the tick back locks it again.
  _agreeAllToggle->OnValueChanged().Subscribe(
      this, [this](bool agrees) { _yesBtn->SetInteractable(agrees); });
}

void ConfirmationOfTermsPopup::OnClickTermsOfUse() { platform::OpenUrl(GlobalWord::TermsURL()); }

void ConfirmationOfTermsPopup::OnClickPrivacyPolicy() {
  platform::OpenUrl(GlobalWord::PrivacyPolicyURL());
}

}  // namespace pellow
