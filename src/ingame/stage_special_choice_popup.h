// The offer of a special stage after a clear. Whoever opens it replaces its yes and no actions.
#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/base_popup.h"

namespace pellow::Rozev::SortPuzzle {

class StageSpecialChoicePopup : public BasePopup {
 public:
  void Init() override { InitDescription(); }
  void InitDescription();
  /// The starting pose of an entrance animation.
  void InitForAnimation();
  void Show(Callback /*showCB*/ = {}) override {}

  // Wired by the template.
  Ref<Image> _descriptionBanner;
  Ref<Text> _specialStageDescription;
  Ref<CanvasGroup> _cancelButtonCanvasGroup;
  Ref<Text> _yesButtonText, _noButtonText;

 private:
  Task<> HideCoroutine(Callback hideCB) override { return HideAtOnce(std::move(hideCB)); }
};

}  // namespace pellow::Rozev::SortPuzzle
