// The hint above one container: whether the piece in hand may go there. The tutorial view makes one
// for each container, and they stay for the stage.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/prelude.h"

namespace pellow::Rozev::SortPuzzle {

class PieceContainerView;

class TutorialContainerInfomationIcon : public Component {
 public:
  enum class InformationType { Correct = 0, NotSameColor = 1, Full = 2 };

  void Setup(RectTransform& parentRectTransform);
  void ActivateIcon(InformationType type);
  /// A flash of the label that is under way plays to its end.
  void DeactivateIcon();
  void SetIconPosition(const PieceContainerView& view);
  /// Its place at the container's tip, in its parent's space.
  Vec3 GetInitPos(const PieceContainerView& view) const;
  /// Flashes the label that says the container is full.
  void FadeFullIcon(const PieceContainerView& view);

  // Wired by the template.
  SpritePtr _correctSprite, _notSameColorSprite;
  Ref<Image> _icon;
  Ref<Text> _text;

 private:
  Ref<RectTransform> _parentRect;
  Tween _tweenCache;
  float _fadeYPosDiff = 20;
  float _waitForFadeFullIconTime = 0;
  float _fadeTime = 0.25f;
};

}  // namespace pellow::Rozev::SortPuzzle
