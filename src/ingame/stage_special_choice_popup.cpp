/*
 * Writes the popup's texts and can put its parts into a hidden pose for an entrance.
 */
#include "ingame/stage_special_choice_popup.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/const.h"
#include "services/word_service.h"

namespace pellow::Rozev::SortPuzzle {

void StageSpecialChoicePopup::InitDescription() {
  WordService& words = *WordService::I();
  _specialStageDescription->SetText(words.GetWord(Const::StageSpecialChallengeText));
  _yesButtonText->SetText(words.GetWord(Const::StageSpecialChallengeConfirmText));
  _noButtonText->SetText(words.GetWord(Const::StageSpecialChallengeCancelText));
}

// Neither Init() nor Show() calls this. Whoever does must bring each scale, fill and alpha back
// up, or the offer stays invisible.
void StageSpecialChoicePopup::InitForAnimation() {
  _specialStageDescription->GetObject().SetLocalScale(0);
  _yesBtn->GetObject().SetLocalScale(0);
  _descriptionBanner->SetFillAmount(0);
  _yesButtonText->SetAlpha(0);
  _noButtonText->SetAlpha(0);
  // Separate from the alpha of the label set above, so an entrance has to raise both.
  _cancelButtonCanvasGroup->Alpha = 0;
}

}  // namespace pellow::Rozev::SortPuzzle
