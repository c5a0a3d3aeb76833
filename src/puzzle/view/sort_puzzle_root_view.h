// A puzzle screen: the controls around the board, and the guides that point at them. The in-game
// scene holds one for each arrangement of the controls; the stage presenter picks one and works it.
#pragma once

#include <vector>

#include "engine/flow/routine.h"
#include "engine/render/light.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "puzzle/tutorial/tutorial_view.h"
#include "puzzle/view/sort_puzzle_view_model.h"

namespace pellow::Rozev::SortPuzzle {

struct PuzzleDTO;

class SortPuzzleRootView : public Component {
 public:
  void Setup(const PuzzleDTO& dto, std::vector<Ref<PieceView>> pieceViews,
             std::vector<Ref<PieceContainerView>> containerViews);
  const SortPuzzleViewModel& Model() const { return _model; }

  void SetupDirectionalLight(Vec3 lightRotation);
  void SetActiveConsecutiveClearIcon(bool isActive);
  /// Hides the header's and the footer's group of buttons.
  void InactiveUI();
  void SetActiveAddContainerButton(bool isShow);

  /// Takes the add-container button out of its row and onto the preview of the added container.
  void SetupTransparentAddContainer(const PieceContainerView& container, float offsetX,
                                    float offsetY);
  /// The offsets are world units, to the right of the container's anchor and below it.
  Vec3 GetButtonPos(const PieceContainerView& view, float offsetX, float offsetY) const;

  // The guides: pulsing images at the boosters' buttons.

  void SetupAddContainerGuide() { _addContainerGuideImage->SetActive(false); }
  void SetupRevertGuide() { _revertGuideImage->SetActive(false); }

  /// Teaches the booster. A press on the board dismisses it, once it has been seen.
  void ActivateAddContainerGuide();
  void DeactivateAddContainerGuide();
  bool ActivtingAddContainerGuide = false;

  /// Suggests the booster that the parameters name, as a way out of a stuck board.
  void ActivateShowGuideInStack();
  void ActivateRevertGuideInStack();
  void ActivateAddContainerGuideInStack();
  void DeactivateStackGuide();
  bool ActivtingShowGuideInStack = false;

  // Wired by the template.
  Ref<DirectionalLight> _directionalLight;
  Ref<Button> RevertItemButton;
  Ref<Text> RevertItemCount;
  Ref<Object> RevertItemCountPop;
  Ref<Object> RevertItemAdPop;
  Ref<Button> AddContainerItemButton;
  Ref<Text> AddContainerItemCount;
  Ref<Object> AddContainerItemCountPop;
  Ref<Object> AddContainerItemAdPop;
  Ref<Object> _addContainerGuideImage;
  Ref<Object> _revertGuideImage;
  Ref<Button> ResetItemButton;
  Ref<Button> HomeButton;
  Ref<Button> BackToNormalStageButton;
  Ref<SortPuzzle::TutorialView> TutorialView;
  /// Warns that a reset costs the win streak.
  Ref<Object> ConsecutiveClearResetIcon;
  Ref<Image> background;
  /// Where the add-container button goes when it sits on the preview.
  Ref<RectTransform> _addContainerParentRect;

 private:
  Task<> DismissAddContainerGuideOnPress();

  SortPuzzleViewModel _model;
  Tween _guidingAddContainerTween, _guidingRevertTween;
  Vec3 _addContainerGuideImageScaleCache{1}, _revertGuideImageScaleCache{1};
  Routine _dismissRoutine;
  int _showGuideType = 0;
};

}  // namespace pellow::Rozev::SortPuzzle
