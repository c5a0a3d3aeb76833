// What the in-game scene shows around the puzzle: the stage's title, the groups of buttons, the
// start banner, the confetti and the popups after a win. It belongs to the scene.
#pragma once

#include <string>
#include <vector>

#include "engine/flow/task.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "ingame/confetti_view.h"
#include "ingame/result/stage_result.h"
#include "ingame/start_effect_cut_in_view.h"

namespace pellow {

class InGameView : public Component {
 public:
  void Init(std::string title, bool isShowTitle, bool isShowHeaderBtns, bool isShowFooterBtns,
            int consecutiveClearCount);
  /// Ends when the banner has gone.
  Task<> ShowStartEffectCutIn(std::string stageText, bool isShowClearCountAtCutIn,
                              Color startBarColor);
  void ActivateConfettis() { _confettiView->Show(); }

  // Each opens a popup, and ends when the player is done with it.
  Task<> ShowClearPanel(StageResult result);
  Task<> ShowStageSpecialChoicePopup();
  Task<> ShowGetSkinPanel(ClearPopupDto clearPopupDto, bool hideAfterClaim, SkipCallback onClose);

  // Wired by the template.
  Ref<engine::Canvas> Canvas;
  Ref<CanvasGroup> _headerLevelTextCanvasGroup;
  Ref<Text> _stageText;
  /// The buttons of the arrangements that have a header, and of the one that has only a footer.
  Ref<Object> _headerBtnRoot;
  std::vector<Ref<Object>> _footerBtnRootList;
  Ref<ConfettiView> _confettiView;
  Ref<StartEffectCutInView> startEffectCutInCutInView;
};

}  // namespace pellow
