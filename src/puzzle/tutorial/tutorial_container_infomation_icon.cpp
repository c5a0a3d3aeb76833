/*
 * Shows one container's hint as a sprite or a label, and can flash the label on its own. Both sit
 * on one object and share its position, so ActivateIcon and FadeFullIcon kill a running flash
 * before they take over, while DeactivateIcon lets it play. Setup comes first, as positions are
 * computed in the parent rectangle that it stores.
 */
#include "puzzle/tutorial/tutorial_container_infomation_icon.h"

#include "engine/render/camera.h"
#include "foundation/const.h"
#include "puzzle/view/nut_parameter.h"
#include "puzzle/view/piece_container_view.h"
#include "services/parameter_service.h"

namespace pellow::Rozev::SortPuzzle {
void TutorialContainerInfomationIcon::Setup(RectTransform& parentRectTransform) {
  _parentRect = parentRectTransform;
  _waitForFadeFullIconTime = ParameterService::I()->GetParam(Const::TutorialFullIconFadeTime);
  DeactivateIcon();
}

void TutorialContainerInfomationIcon::ActivateIcon(InformationType type) {
  _tweenCache.Kill();
  const bool isFull = type == InformationType::Full;
  // A flash killed midway can leave the label partly transparent.
  _text->SetAlpha(1);
  _text->GetObject().SetActive(isFull);
  _icon->SetSprite(type == InformationType::Correct ? _correctSprite : _notSameColorSprite);
  _icon->GetObject().SetActive(!isFull);
}

void TutorialContainerInfomationIcon::DeactivateIcon() {
  _icon->GetObject().SetActive(false);
  if (!_tweenCache.IsActive()) _text->GetObject().SetActive(false);
}

void TutorialContainerInfomationIcon::SetIconPosition(const PieceContainerView& view) {
  GetObject().SetLocalPosition(GetInitPos(view));
}

Vec3 TutorialContainerInfomationIcon::GetInitPos(const PieceContainerView& view) const {
  const Vec2 tip =
      _parentRect->ScreenToLocal(Camera::Main()->WorldToScreenPoint(view.PieceMoveWaypoint()));
  return {tip.x, tip.y + Tuning().TutorialIconPositionLocalOffsetY, 0};
}

void TutorialContainerInfomationIcon::FadeFullIcon(const PieceContainerView& view) {
  _tweenCache.Kill();
  const Vec3 start = GetInitPos(view);
  const Vec3 raised = start + kUp * _fadeYPosDiff;
  Object& object = GetObject();
  object.SetLocalPosition(raised);
  _text->SetColor(kWhite.WithAlpha(0));
  _text->GetObject().SetActive(true);

  // Drops from 20 units above while fading in over 0.25, holds for the configured time, then rises
  // and fades out over 0.25. With a wait of 1 the flash lasts 1.5.
  _tweenCache = Sequence(this)
                    .Append(TweenLocalPosition(object, start, _fadeTime))
                    .Join(TweenAlpha(*_text, 1, _fadeTime))
                    .AppendInterval(_waitForFadeFullIconTime)
                    .Append(TweenLocalPosition(object, raised, _fadeTime))
                    .Join(TweenAlpha(*_text, 0, _fadeTime))
                    .OnEnd([this, start] {
                      _text->GetObject().SetActive(false);
                      // The rise ends 20 units too high, so the object goes back to its resting
                      // place.
                      GetObject().SetLocalPosition(start);
                    })
                    .Play();
}

}  // namespace pellow::Rozev::SortPuzzle
