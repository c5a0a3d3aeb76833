/*
 * Puts on screen what the presenter has decided. Init() sets the starting state, and the presenter
 * calls it again with empty values when a stage fails to load. The tasks finish when the banner's
 * time is up or a popup is hidden, so a caller that awaits them runs its steps in sequence.
 */
#include "ingame/in_game_view.h"

#include "foundation/popup_manager.h"
#include "ingame/result/clear_popup.h"
#include "ingame/result/get_skin_popup.h"
#include "ingame/stage_special_choice_popup.h"
#include "services/player_service.h"

namespace pellow {
namespace {

constexpr float kBannerSeconds = 2;

}  // namespace

void InGameView::Init(std::string title, bool isShowTitle, bool isShowHeaderBtns,
                      bool isShowFooterBtns, int consecutiveClearCount) {
  _stageText->SetText(std::move(title));
  // The title is only made transparent and its object stays active, unlike the button groups
  // below.
  _headerLevelTextCanvasGroup->Alpha = isShowTitle ? 1 : 0;
  _headerBtnRoot->SetActive(isShowHeaderBtns);
  for (const auto& root : _footerBtnRootList) root->SetActive(isShowFooterBtns);
  _confettiView->Setup();
  startEffectCutInCutInView->Setup(0, consecutiveClearCount);
}

Task<> InGameView::ShowStartEffectCutIn(std::string stageText, bool isShowClearCountAtCutIn,
                                        Color startBarColor) {
  startEffectCutInCutInView->SetBarColor(startBarColor);
  startEffectCutInCutInView->PlayStartEffect(stageText, isShowClearCountAtCutIn);
  // The banner is switched off after this fixed time, whatever its animation is doing, so a longer
  // animation would be cut short.
  co_await Seconds(kBannerSeconds);
  startEffectCutInCutInView->GetObject().SetActive(false);
}

Task<> InGameView::ShowClearPanel(StageResult result) {
  const auto popup = QXPopupManager::I()->Create<ClearPopup>(Popup::ClearPopup);
  popup->Init(result);
  popup->SetLayout(result.isClearPopupLayoutChange, result.currentStageType,
                   result.showSkinButtonStage, result.showDailyMissionStage);
  popup->SetMessageBannerType(ClearPopupMessageBannerType::V1_0_3);
  // Next does no more than hide the popup. That ends the wait below, and the caller carries on
  // towards the next stage.
  popup->OnClickNext += [popup] { popup->Hide(); };
  popup->Show(result);
  co_await UntilHidden(popup);
}

Task<> InGameView::ShowStageSpecialChoicePopup() {
  const auto popup =
      QXPopupManager::I()->Create<StageSpecialChoicePopup>(Popup::StageSpecialChoicePopup);
  popup->Init();
  popup->Show();
  popup->YesEvent = [popup] {
    if (popup->GetObject().IsDestroyed()) return;  // Declined earlier in this frame.
    // The flag is set before hiding, because hiding lets the caller go on to load the next scene.
    PlayerService::I()->SetSpecialLevelFlag(true);
    popup->Hide();
  };
  co_await UntilHidden(popup);
}

Task<> InGameView::ShowGetSkinPanel(ClearPopupDto clearPopupDto, bool hideAfterClaim,
                                    SkipCallback onClose) {
  // Not a coroutine itself: it hands the caller the task that Offer() returns.
  return GetSkinPopup::Offer(std::move(clearPopupDto), hideAfterClaim, std::move(onClose));
}

}  // namespace pellow
