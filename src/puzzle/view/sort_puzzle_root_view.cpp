/*
 * Holds the stage's interface: its buttons, background, light and the pulsing guides for adding a
 * container and for reverting. Setup() hands the views to the model and caches the guides' rest
 * scales, which the pulses start from. The teaching guide and the stack guide share the
 * add-container image and its tween, so starting one replaces the pulse of the other. The teaching
 * guide also starts a routine that takes it down on a press.
 */
#include "puzzle/view/sort_puzzle_root_view.h"

#include "engine/render/camera.h"
#include "foundation/const.h"
#include "foundation/input.h"
#include "puzzle/model/puzzle_dto.h"
#include "puzzle/view/piece_container_view.h"
#include "services/parameter_service.h"
#include "services/player_service.h"

namespace pellow::Rozev::SortPuzzle {
namespace {

constexpr float kMinimumGuideSeconds = 3;
constexpr float kPulseSeconds = 0.5f;
constexpr float kTeachingPulse = 1.5f, kStackPulse = 1.2f;

// The values of the parameter that chooses the stack guide.
constexpr int kGuideToRevert = 1, kGuideToAddContainer = 2;

void StartPulse(Tween& pulse, Object& image, Vec3 restScale, float growth) {
  // A killed pulse leaves the image at some scale in between, so the rest scale is set again
  // before the new tween starts from it. With a rest of 1 and a growth of 1.5, the image swings
  // between 1 and 1.5, half a second each way.
  pulse.Kill();
  image.SetLocalScale(restScale);
  image.SetActive(true);
  pulse = TweenScale(image, restScale * growth, kPulseSeconds).SetLoops(kEndless, LoopType::Yoyo);
}

void EndPulse(const Tween& pulse, Object& image) {
  pulse.Complete();
  image.SetActive(false);
}

}  // namespace

void SortPuzzleRootView::Setup(const PuzzleDTO& dto, std::vector<Ref<PieceView>> pieceViews,
                               std::vector<Ref<PieceContainerView>> containerViews) {
  _model.Pieces = std::move(pieceViews);
  _model.Containers = std::move(containerViews);
  // The tutorial is optional, and comes after the model is filled because it is set up with it.
  if (TutorialView) {
    const auto style = [](const char* key) {
      return ParameterService::I()->GetEnum<TutorialTextShowType>(key);
    };
    TutorialView->Setup(_model, style(Const::TutorialTextShowTypeTemporary),
                        style(Const::TutorialTextShowTypePermanent));
  }
  // Taken before a pulse can change the scales; StartPulse() would otherwise grow from a swollen
  // size.
  _addContainerGuideImageScaleCache = _addContainerGuideImage->LocalScale();
  _revertGuideImageScaleCache = _revertGuideImage->LocalScale();
  background->SetSprite(dto.BackgroundSprite);
  background->GetObject().SetActive(dto.BackgroundSprite != nullptr);
}

void SortPuzzleRootView::SetupDirectionalLight(Vec3 lightRotation) {
  _directionalLight->GetObject().SetRotation(Euler(lightRotation));
}

void SortPuzzleRootView::SetActiveConsecutiveClearIcon(bool isActive) {
  ConsecutiveClearResetIcon->SetActive(isActive);
}

void SortPuzzleRootView::InactiveUI() {
  // Hides the parent, and with it whatever else sits beside the button.
  HomeButton->GetObject().Parent()->SetActive(false);
  RevertItemButton->GetObject().Parent()->SetActive(false);
}

void SortPuzzleRootView::SetActiveAddContainerButton(bool isShow) {
  AddContainerItemButton->GetObject().SetActive(isShow);
}

void SortPuzzleRootView::SetupTransparentAddContainer(const PieceContainerView& container,
                                                      float offsetX, float offsetY) {
  Object& button = AddContainerItemButton->GetObject();
  // Moved under the new parent first, since GetButtonPos() yields a world position on that rect.
  button.SetParent(_addContainerParentRect->GetObject());
  button.SetPosition(GetButtonPos(container, offsetX, offsetY));
}

Vec3 SortPuzzleRootView::GetButtonPos(const PieceContainerView& view, float offsetX,
                                      float offsetY) const {
  // A positive offsetY moves the button down: offsets of 1 and 2 add 1 to x and take 2 from y. The
  // shift happens in the world, before the camera projects the point to the screen.
  const Vec3 anchor = view.ButtonPosition() + Vec3(offsetX, -offsetY, 0);
  return _addContainerParentRect->ScreenToWorld(Camera::Main()->WorldToScreenPoint(anchor));
}

void SortPuzzleRootView::ActivateAddContainerGuide() {
  // A routine left from an earlier activation would take down the new guide before its minimum
  // time is over.
  _dismissRoutine.Stop();
  _dismissRoutine = StartRoutine(this, DismissAddContainerGuideOnPress());
  StartPulse(_guidingAddContainerTween, *_addContainerGuideImage, _addContainerGuideImageScaleCache,
             kTeachingPulse);
  PlayerService::I()->SetPlayerCurrentGuidedAddContainerStage(
      PlayerService::I()->CurrentStageNum());
  ActivtingAddContainerGuide = true;
}

Task<> SortPuzzleRootView::DismissAddContainerGuideOnPress() {
  // The button is looked at only after these 3 seconds, so a quick tap before then does not
  // dismiss the guide.
  co_await Seconds(kMinimumGuideSeconds);
  co_await Until([] { return QXInput::GetMouseButton(0); });
  DeactivateAddContainerGuide();
}

void SortPuzzleRootView::DeactivateAddContainerGuide() {
  EndPulse(_guidingAddContainerTween, *_addContainerGuideImage);
  ActivtingAddContainerGuide = false;
}

void SortPuzzleRootView::ActivateShowGuideInStack() {
  _showGuideType = ParameterService::I()->GetInt(Const::IsShowGuideInStack);
  if (_showGuideType == kGuideToAddContainer) ActivateAddContainerGuideInStack();
  if (_showGuideType == kGuideToRevert) ActivateRevertGuideInStack();
  // Set even when the parameter is neither 1 nor 2 and no image pulses, so the flag tells that the
  // guide was called for, not that one is visible.
  ActivtingShowGuideInStack = true;
}

void SortPuzzleRootView::ActivateRevertGuideInStack() {
  StartPulse(_guidingRevertTween, *_revertGuideImage, _revertGuideImageScaleCache, kStackPulse);
}

void SortPuzzleRootView::ActivateAddContainerGuideInStack() {
  StartPulse(_guidingAddContainerTween, *_addContainerGuideImage, _addContainerGuideImageScaleCache,
             kStackPulse);
}

void SortPuzzleRootView::DeactivateStackGuide() {
  // Ends both pulses without asking which was chosen, so it does not depend on _showGuideType.
  EndPulse(_guidingAddContainerTween, *_addContainerGuideImage);
  EndPulse(_guidingRevertTween, *_revertGuideImage);
  ActivtingShowGuideInStack = false;
}

}  // namespace pellow::Rozev::SortPuzzle
