// What a puzzle screen tells the player: a standing message on the first stages, passing warnings
// after refused moves, and the hint icons over the containers. Each screen owns one.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/template.h"
#include "engine/ui/canvas.h"
#include "puzzle/tutorial/tutorial_container_infomation_icon.h"
#include "puzzle/view/sort_puzzle_view_model.h"

namespace pellow::Rozev::SortPuzzle {

class IPieceModel;

enum class TutorialType { Tutorial01 = 0, Tutorial02 = 1, SameColor = 2, MaximumNumber = 3 };

/// The two styles of message: on a card, and in pulsing letters on a dark plate.
enum class TutorialTextShowType { V1_0_2 = 1, V1_0_3 = 2 };

class TutorialView : public Component {
 public:
  void Setup(SortPuzzleViewModel& model, TutorialTextShowType temporaryTextShowType,
             TutorialTextShowType permanentTextShowType);

  // Messages.

  /// Stays until the stage is cleared, and comes back after each warning.
  void ActivatePermanentTutorial(TutorialType tutorialType);
  void ActivateTemporaryTutorial(TutorialType tutorialType);

  /// Both throw std::out_of_range for a value that is no style.
  Text& GetMessageText(TutorialTextShowType type) const;
  Object& GetMessageContainer(TutorialTextShowType type) const;
  void HideAllMessageContainers();
  void ShowMessageContainer(TutorialTextShowType showType);
  void SetTutorialText(TutorialType tutorialType, TutorialTextShowType showType);
  void SetTutorialText(std::string text, TutorialTextShowType showType);

  // Hint icons. Until they are set up, the other calls do nothing.

  void SetupTutorialIcons(const std::vector<Ref<PieceContainerView>>& containers);
  /// Marks every container but the touched one for the piece; without a piece, none.
  void UpdateCorrectIcons(const PieceContainerView* touchContainer,
                          const IPieceModel* pickingPiece);
  /// The same for the full containers alone.
  void UpdateIsCorrectIconsFull(const PieceContainerView* touchContainer,
                                const IPieceModel* pickingPiece);
  void ActivateFullIconFade(const PieceContainerView& container);

  // Wired by the template.
  Ref<Text> _messageText_v1_0_2, _messageText_v1_0_3;
  Ref<Object> _messageContainer_v1_0_2, _messageContainer_v1_0_3;
  Ref<CanvasGroup> _messageCanvasGroup;
  /// The rectangles that the group fills for each kind of message.
  Ref<Object> _permanentPlace, _temporaryPlace;
  Ref<RectTransform> _safeArea;
  TemplatePtr _tutorialIcon;

 private:
  using Icon = TutorialContainerInfomationIcon;

  void ShowPermanentMessage();
  Tween FadeMessage(float alpha, float duration);
  void CountWarning(TutorialType tutorialType);
  void UpdateIcons(const PieceContainerView* touchContainer, const IPieceModel* pickingPiece,
                   bool fullOnly);

  TutorialTextShowType _temporaryTextShowType{}, _permanentTextShowType{};
  Tween _tutorialTweenCache;
  bool _isDisplayingPermanentTutorial = false;
  std::string _permanentTutorialTextCache;
  Ref<SortPuzzleViewModel> _model;
  /// The containers and the icons both live as long as the scene.
  std::map<const PieceContainerView*, Ref<Icon>> _iconPairCache;
};

}  // namespace pellow::Rozev::SortPuzzle
