#include "ingame/in_game_view.h"

namespace pellow {
namespace {

constexpr float kBannerSeconds = 2;

}  // namespace

void InGameView::Init(std::string title, bool isShowTitle, bool isShowHeaderBtns,
                      bool isShowFooterBtns, int consecutiveClearCount) {
  _stageText->SetText(std::move(title));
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
  co_await Seconds(kBannerSeconds);
  startEffectCutInCutInView->GetObject().SetActive(false);
}

}  // namespace pellow
