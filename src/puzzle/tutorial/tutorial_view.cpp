/*
 * Drives one message group and one icon per container. The standing and the passing message share
 * the group, so showing either means moving it to its place, switching on the container of its
 * style and setting that style's text. A warning is a sequence of fades that hands the group back
 * to the standing message when there is one. The icons are kept in a map keyed by container view,
 * and the update calls walk that map with the piece in hand.
 */
#include "puzzle/tutorial/tutorial_view.h"

#include <stdexcept>

#include "foundation/const.h"
#include "foundation/stage_events.h"
#include "puzzle/view/nut_parameter.h"
#include "puzzle/view/piece_container_view.h"
#include "services/player_service.h"
#include "services/word_service.h"

namespace pellow::Rozev::SortPuzzle {
namespace {

template <class T>
T& OfStyle(TutorialTextShowType type, const Ref<T>& first, const Ref<T>& second) {
  if (type == TutorialTextShowType::V1_0_2) return *first;
  if (type == TutorialTextShowType::V1_0_3) return *second;
  throw std::out_of_range("type");
}

std::string MessageOf(TutorialType type) {
  WordService& words = *WordService::I();
  switch (type) {
    case TutorialType::Tutorial01: return words.GetWord(Const::Tutorial01Explain);
    case TutorialType::Tutorial02: return words.GetWord(Const::Tutorial02Explain);
    case TutorialType::SameColor: return words.GetWord(Const::TutorialWarnSameColor);
    case TutorialType::MaximumNumber: return words.GetWord(Const::TutorialWarnMaxCapacity);
  }
  return "";
}

auto HintFor(const IPieceModel& piece, const PieceContainerModel& container) {
  using enum TutorialContainerInfomationIcon::InformationType;
  // Fullness outranks colour: a full container with a matching top still gives Full. One without a
  // top piece has no colour to clash with, so it gives Correct.
  if (container.IsMax()) return Full;
  return container.Top() && container.Top()->TypeId() != piece.TypeId() ? NotSameColor : Correct;
}

}  // namespace

void TutorialView::Setup(SortPuzzleViewModel& model, TutorialTextShowType temporaryTextShowType,
                         TutorialTextShowType permanentTextShowType) {
  _model = model;
  _temporaryTextShowType = temporaryTextShowType;
  _permanentTextShowType = permanentTextShowType;
  _messageCanvasGroup->Alpha = 0;
  HideAllMessageContainers();
  TweenScale(_messageText_v1_0_3->GetObject(), Tuning().TutorialMessage_V1_0_3_ScaleSize,
             Tuning().TutorialMessage_V1_0_3_ScaleDuration)
      .SetEase(Ease::InOutSine)
      .SetLoops(kEndless, LoopType::Yoyo);
}

void TutorialView::ActivatePermanentTutorial(TutorialType tutorialType) {
  _messageCanvasGroup->Alpha = 1;
  _isDisplayingPermanentTutorial = true;
  // Kept because a warning may overwrite the text on display, and ShowPermanentMessage has to
  // bring this one back.
  _permanentTutorialTextCache = MessageOf(tutorialType);
  ShowPermanentMessage();

  OnStageEvent(GlobalEventName::Clear).Subscribe(this, [this] {
    // A warning still running would go on writing the alpha, and could fade the message in again
    // after the clear.
    _tutorialTweenCache.Complete();
    FadeMessage(0, Tuning().TutorialMessageHideDurationOnClearLevel);
  });
}

void TutorialView::ActivateTemporaryTutorial(TutorialType tutorialType) {
  // Ends the previous warning before the group is touched, so whatever its end writes is
  // overwritten below and its fades no longer disturb the new ones.
  _tutorialTweenCache.Complete();
  _messageCanvasGroup->GetObject().SetParent(*_temporaryPlace);
  ShowMessageContainer(_temporaryTextShowType);
  SetTutorialText(tutorialType, _temporaryTextShowType);
  _messageCanvasGroup->Alpha = 0;

  const float fade = Tuning().TutorialMessageFadeDuration;
  // Fades in, stays and fades out. Over a standing message it then switches at alpha 0, where the
  // jump to the other place cannot be seen, and fades that message in. With a fade of 0.2 and a
  // display of 2, that takes 2.6 instead of 2.4.
  const Sequence warning = Sequence(this)
                               .Append(FadeMessage(1, fade))
                               .AppendInterval(Tuning().TutorialMessageDisplayDuration)
                               .Append(FadeMessage(0, fade));
  if (_isDisplayingPermanentTutorial) {
    warning.AppendCallback([this] { ShowPermanentMessage(); });
    warning.Append(FadeMessage(1, fade));
  }
  _tutorialTweenCache = warning.Play();
  CountWarning(tutorialType);
}

void TutorialView::ShowPermanentMessage() {
  _messageCanvasGroup->GetObject().SetParent(*_permanentPlace);
  ShowMessageContainer(_permanentTextShowType);
  SetTutorialText(_permanentTutorialTextCache, _permanentTextShowType);
}

Tween TutorialView::FadeMessage(float alpha, float duration) {
  return TweenAlpha(*_messageCanvasGroup, alpha, duration).SetEase(Ease::Linear);
}

// A warning retires after a number of stages, however often each of them showed it.
void TutorialView::CountWarning(TutorialType tutorialType) {
  // The exchange sets the flag and yields its old value, so only the first warning of this kind
  // per model counts. It stands after the type test, or a warning of the other kind would use up
  // the flag.
  if (tutorialType == TutorialType::SameColor &&
      !std::exchange(_model->DisplayedSameColorWarning, true)) {
    PlayerService::I()->IncrementCurrentWarnedSameColorStageCount();
  }
  if (tutorialType == TutorialType::MaximumNumber &&
      !std::exchange(_model->DisplayedMaximumWarning, true)) {
    PlayerService::I()->IncrementCurrentWarnedMaximumStageCount();
  }
}

Text& TutorialView::GetMessageText(TutorialTextShowType type) const {
  return OfStyle(type, _messageText_v1_0_2, _messageText_v1_0_3);
}

Object& TutorialView::GetMessageContainer(TutorialTextShowType type) const {
  return OfStyle(type, _messageContainer_v1_0_2, _messageContainer_v1_0_3);
}

void TutorialView::HideAllMessageContainers() {
  _messageContainer_v1_0_2->SetActive(false);
  _messageContainer_v1_0_3->SetActive(false);
}

void TutorialView::ShowMessageContainer(TutorialTextShowType showType) {
  // Hiding both first leaves one style visible. For an invalid style the lookup below throws with
  // both hidden.
  HideAllMessageContainers();
  GetMessageContainer(showType).SetActive(true);
}

void TutorialView::SetTutorialText(TutorialType tutorialType, TutorialTextShowType showType) {
  SetTutorialText(MessageOf(tutorialType), showType);
}

void TutorialView::SetTutorialText(std::string text, TutorialTextShowType showType) {
  GetMessageText(showType).SetText(std::move(text));
}

void TutorialView::SetupTutorialIcons(const std::vector<Ref<PieceContainerView>>& containers) {
  // Once there are icons, a later call is ignored, even with other containers.
  if (!_iconPairCache.empty()) return;
  for (const auto& container : containers) {
    auto& icon = Instantiate<Icon>(_tutorialIcon, &_safeArea->GetObject());
    // The icon computes its local position in this rectangle, so the same rectangle has to be its
    // parent.
    icon.Setup(*_safeArea);
    _iconPairCache.emplace(container, icon);
  }
}

void TutorialView::UpdateCorrectIcons(const PieceContainerView* touchContainer,
                                      const IPieceModel* pickingPiece) {
  UpdateIcons(touchContainer, pickingPiece, false);
}

void TutorialView::UpdateIsCorrectIconsFull(const PieceContainerView* touchContainer,
                                            const IPieceModel* pickingPiece) {
  UpdateIcons(touchContainer, pickingPiece, true);
}

void TutorialView::UpdateIcons(const PieceContainerView* touchContainer,
                               const IPieceModel* pickingPiece, bool fullOnly) {
  for (const auto& [view, icon] : _iconPairCache) {
    // With fullOnly, a container that has room takes neither branch and keeps the icon it had.
    if (!pickingPiece || view == touchContainer || !view->Model()) {
      icon->DeactivateIcon();
    } else if (!fullOnly || view->Model()->IsMax()) {
      // Activation comes first because it stops a running flash, which would otherwise keep moving
      // the icon away from the position set next.
      icon->ActivateIcon(HintFor(*pickingPiece, *view->Model()));
      icon->SetIconPosition(*view);
    }
  }
}

void TutorialView::ActivateFullIconFade(const PieceContainerView& container) {
  const auto pair = _iconPairCache.find(&container);
  if (pair != _iconPairCache.end()) pair->second->FadeFullIcon(container);
}

}  // namespace pellow::Rozev::SortPuzzle
