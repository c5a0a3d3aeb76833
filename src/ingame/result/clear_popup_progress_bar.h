// One gift skin on the result popup: its picture, and a bar that fills by one stage.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ingame/result/stage_result.h"

namespace pellow {
namespace Shared::UI {

class ClearPopupProgressBar : public Component {
 public:
  void InitGiftProgress(const ClearPopupDto& clearPopupDto);
  /// Gives the tween that fills it. A bar without a gift goes away, and gives an empty one.
  Tween Show();
  void UpdateGiftProgress(float value) { _giftProgressBarImage->SetFillAmount(value); }

  // Wired by the template.
  Ref<Object> _giftProgressContainer;
  Ref<Text> _giftProgressText;
  Ref<Image> _giftProgressThumbnail, _giftProgressBarImage;
  Ref<Text> _stageTextInGauge;

 private:
  float _oldProgressValue = 0, _newProgressValue = 0;
  bool _shouldShowGiftProgress = false;
};

}  // namespace Shared::UI

using Shared::UI::ClearPopupProgressBar;

}  // namespace pellow
