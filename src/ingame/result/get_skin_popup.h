// The offer of a gift skin whose progress is full: to be taken, or to be claimed with a video.
#pragma once

#include "engine/ui/image.h"
#include "ingame/result/result_popup.h"
#include "ingame/result/stage_result.h"

namespace pellow {

class GetSkinPopup : public ResultPopup {
 public:
  /// Opens the popup for one gift, and ends when it has closed. Unless `hideAfterClaim`, it stays
  /// after a video, with its single button.
  static Task<> Offer(ClearPopupDto gift, bool hideAfterClaim, SkipCallback onClose);

  void Init() override;
  void Show(Callback showCB = {}) override;
  void SetSkinThumbnail(SpritePtr giftThumbnail);
  /// Either the claim button with the link that declines, or the single button.
  void SetClaimButtonVisibility(bool isVisible);

  Action<> OnClickSkip, OnClickClaimWithAd, OnClickClaim;

  // Wired by the template.
  Ref<Button> _claimButton, _nextButtonWithClaim, _nextButtonWithoutClaim;
  Ref<Text> _claimButtonText, _nextButtonWithClaimText, _nextButtonWithoutClaimText;
  Ref<Image> _giftThumbnailImage;
  Ref<Text> _messageText;

 private:
  void Answer(bool hideAfterClaim, const SkipCallback& onClose);

  bool _shouldShowClaimButton = false;
  float _oldProgressValue = 0, _newProgressValue = 0;  ///< Spare.
};

}  // namespace pellow
