/*
 * Copies one gift's values and texts in InitGiftProgress and turns them into a fill tween in Show,
 * which the popup joins with those of the other bars.
 */
#include "ingame/result/clear_popup_progress_bar.h"

#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "foundation/const.h"
#include "puzzle/view/nut_parameter.h"
#include "services/player_service.h"
#include "services/word_service.h"

namespace pellow::Shared::UI {

void ClearPopupProgressBar::InitGiftProgress(const ClearPopupDto& clearPopupDto) {
  _shouldShowGiftProgress = true;
  _oldProgressValue = clearPopupDto.GiftProgressOldValue;
  _newProgressValue = clearPopupDto.GiftProgressNewValue;
  _giftProgressThumbnail->SetSprite(clearPopupDto.GiftThumbnail);
  _giftProgressThumbnail->SetEnabled(clearPopupDto.GiftThumbnail != nullptr);

  const int goal = clearPopupDto.GiftAcquiredStageNum;
  _giftProgressText->SetText(
      ReplaceAll(WordService::I()->GetWord(Const::SkinPopupAcquiredStageText), "{stage}",
                 std::to_string(goal)));
  // The count is the player's present total and not part of the gift: 12 cleared stages with a
  // goal of 30 read 12 / 30.
  _stageTextInGauge->SetText(Format("{0} / {1}", PlayerService::I()->ClearedStageCount(), goal));
}

Tween ClearPopupProgressBar::Show() {
  _giftProgressContainer->SetActive(_shouldShowGiftProgress);
  if (!_shouldShowGiftProgress) return {};
  // The old fill is set at once, because the tween waits for its delay and until then the bar
  // would show whatever it had before.
  UpdateGiftProgress(_oldProgressValue);
  return TweenFill(*_giftProgressBarImage, _newProgressValue, Tuning().GiftProgressIncreaseDuration)
      .SetEase(Tuning().GiftProgressIncreaseEase)
      .SetDelay(Tuning().GiftProgressIncreaseDelay);
}

}  // namespace pellow::Shared::UI
