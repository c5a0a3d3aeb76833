/*
 * Offers one gift skin and reports the player's answer. Offer() creates and fills the popup, shows
 * it, attaches the answers and then waits until it is gone. Clicks travel from the buttons through
 * the three public actions to the handlers added in Answer(). Which buttons appear depends on
 * whether the gift needs a video.
 */
#include "ingame/result/get_skin_popup.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/const.h"
#include "foundation/popup_manager.h"
#include "ingame/result/gifts.h"
#include "integration/ad_service.h"
#include "services/word_service.h"

namespace pellow {

Task<> GetSkinPopup::Offer(ClearPopupDto gift, bool hideAfterClaim, SkipCallback onClose) {
  const auto popup = QXPopupManager::I()->Create<GetSkinPopup>(Popup::GetSkinPopup);
  popup->Init();
  popup->SetSkinThumbnail(gift.GiftThumbnail);
  // Has to come before Show(), which reads the flag set here to choose the buttons that pop up.
  popup->SetClaimButtonVisibility(Gifts::NeedsVideo(gift));
  popup->Show();
  popup->Answer(hideAfterClaim, onClose);
  co_await UntilHidden(popup);
}

// The popup hides first, so that an error in `onClose` cannot leave it in the player's way.
void GetSkinPopup::Answer(bool hideAfterClaim, const SkipCallback& onClose) {
  // Captures a copy of the callback, because clicks arrive after Answer() has returned.
  const auto claim = [this, onClose](bool hides) {
    SetClaimButtonVisibility(false);
    if (hides) Hide();
    onClose(false);
  };
  OnClickSkip += [this, onClose] {
    Hide();
    onClose(true);
  };
  OnClickClaimWithAd += [this, claim, hideAfterClaim] {
    // Only the success callback is passed, so a video that fails leaves the popup open with both
    // of its buttons.
    AdService::I()->ShowRewardVideoAd(BindTo(this, [=] { claim(hideAfterClaim); }));
  };
  // The single button closes the popup whatever `hideAfterClaim` says; that flag matters only
  // after a video.
  OnClickClaim += [claim] { claim(true); };
}

void GetSkinPopup::Init() {
  _messageText->SetText(WordService::I()->GetWord(Const::SkinGetPopupMessageText));
  RunOnClick(*_nextButtonWithClaim, OnClickSkip);
  // With no video to watch, going on is itself the claim, so this button accepts the gift, while
  // the next button beside the claim button declines it.
  RunOnClick(*_nextButtonWithoutClaim, OnClickClaim);
  RunOnClick(*_claimButton, OnClickClaimWithAd);
}

void GetSkinPopup::Show(Callback showCB) {
  BasePopup::Show(std::move(showCB));
  const Sequence entrance(GetObject());
  if (_shouldShowClaimButton) {
    // Joined, so that both buttons grow together. PopUp() already shrinks them while the sequence
    // is being built, before it plays.
    entrance.Append(PopUp(*_claimButton)).Join(PopUp(*_nextButtonWithClaim));
  } else {
    entrance.Append(PopUp(*_nextButtonWithoutClaim));
  }
  entrance.Play();
}

void GetSkinPopup::SetSkinThumbnail(SpritePtr giftThumbnail) {
  // Without a sprite, an image would be a white square.
  _giftThumbnailImage->SetEnabled(giftThumbnail != nullptr);
  _giftThumbnailImage->SetSprite(std::move(giftThumbnail));
}

void GetSkinPopup::SetClaimButtonVisibility(bool isVisible) {
  _shouldShowClaimButton = isVisible;
  _claimButton->GetObject().SetActive(isVisible);
  _nextButtonWithClaim->GetObject().SetActive(isVisible);
  _nextButtonWithoutClaim->GetObject().SetActive(!isVisible);

  WordService& words = *WordService::I();
  // Only the labels of the buttons now visible are written, so a switch after a video must come
  // through here to give the single button its text.
  if (isVisible) {
    _nextButtonWithClaimText->SetText("<u>" + words.GetWord(Const::StageClearNoThanksButtonText) +
                                      "</u>");
    _claimButtonText->SetText(words.GetWord(Const::StageClearClaimButtonText));
  } else {
    _nextButtonWithoutClaimText->SetText(words.GetWord(Const::StageClearNextButtonText));
  }
}

}  // namespace pellow
