/*
 * Leads the player through a list of container taps. Setup shows the first step; each touch that
 * Bind receives either matches the expected container and moves one step on, or ends the sequence.
 * The touch locks, the hand and the focus all follow from the current step index. The last step, a
 * wrong touch, an unusable step and a cleared stage all end in Complete, which opens the whole
 * board again. Setup has to run before touches arrive, since no step is current until then.
 */
#include "puzzle/tutorial/finger_tutorial.h"

#include "engine/core/format.h"
#include "engine/core/screen.h"
#include "foundation/const.h"
#include "foundation/stage_events.h"
#include "integration/analytics_service.h"
#include "puzzle/view/nut_parameter.h"
#include "puzzle/view/piece_container_view.h"

namespace pellow::Rozev::SortPuzzle {
namespace {

constexpr float kHandPulse = 1.2f;

}  // namespace

void FingerTutorial::Setup(std::vector<Ref<PieceContainerView>> containers,
                           RowList<FingerTutorialStepDTO> stepDTOs, bool withGrayOut,
                           float grayOutIntensity) {
  _withGrayOut = withGrayOut;
  _containers = std::move(containers);
  _stepDTOs = std::move(stepDTOs);
  SetupCamera();

  _postProcessVolume->GetObject().SetActive(withGrayOut);
  if (withGrayOut) {
    _postProcessVolume->GetObject().SetLayer(LayerNamed(Const::PostProcessingLayer));
    _postProcessVolume->weight = 0;
    const ParameterData& tuning = Tuning();
    FadeGrayOut(grayOutIntensity, tuning.TutorialFingerEnableGrayOutDelay,
                tuning.TutorialFingerEnableGrayOutDuration, tuning.TutorialFingerEnableGrayOutEase);
  }
  // Starts one before the first row, as AdvanceStep increments before it reads. The fade above is
  // started first, so a sequence that ends at once, as with an empty list, replaces it with the
  // fade back to 0.
  _currentTutorialStepIndex = -1;
  AdvanceStep();
}

void FingerTutorial::SetupCamera() {
  Camera& main = *Camera::Main();
  const LayerMask focus = MaskOf(LayerNamed(Const::TutorialFocusLayer));
  // The copy comes first because the lines below override parts of it. Drawing one depth later
  // without clearing keeps the main camera's picture underneath.
  _camera->CopyFrom(main);
  _camera->depth = main.depth + 1;
  _camera->clearFlags = ClearFlags::Nothing;
  _camera->cullingMask = focus | MaskOf(LayerNamed(Const::UILayer));
  main.cullingMask &= ~focus;
}

void FingerTutorial::Bind(const Stream<IPieceContainerModel*>& handledTouches) {
  handledTouches.Subscribe(this, [this](const IPieceContainerModel* touched) {
    // After the last step the index equals the number of steps, so the lookup below would have no
    // row.
    if (_isCompleted) return;
    const int expected = GetCurrentContainerIndex();
    if (touched->ContainerIndex() == expected) return AdvanceStep();
    Abort(Format("想定外の操作が行われました ({0} != {1})", touched->ContainerIndex(), expected));
  });
  // A board that is won ahead of the steps takes no more of the taps that would end them.
  OnStageEvent(GlobalEventName::Clear).Subscribe(this, [this] { Complete(); });
}

int FingerTutorial::GetCurrentContainerIndex(std::optional<int> stepIndex) const {
  // Rows count containers from 1: number 3 gives index 2, and 0 gives -1, which AdvanceStep
  // rejects.
  return _stepDTOs.at(stepIndex.value_or(_currentTutorialStepIndex))->ContainerNumber - 1;
}

void FingerTutorial::AdvanceStep() {
  if (++_currentTutorialStepIndex >= std::ssize(_stepDTOs)) return Complete();

  // The added container is out of reach too, as long as it is not on the board.
  const int index = GetCurrentContainerIndex();
  if (index < 0 || index >= std::ssize(_containers) || !_containers[index]->Model()) {
    return Abort(Format("範囲外のコンテナが指定されています ({0})", index));
  }
  for (const auto& container : _containers) container->SetTouchEnabled(false);
  _containers[index]->SetTouchEnabled(true);
  ShowHandOnContainer(*_containers[index]);
  if (_withGrayOut) FocusOnStep();
}

void FingerTutorial::FocusOnStep() {
  // Steps count from 0, so even ones are picks and odd ones puts: step 3 puts down what step 2
  // picked up.
  const int step = _currentTutorialStepIndex;
  const PieceContainerView* target = _containers[GetCurrentContainerIndex()];
  // During a put, the piece in hand stays lit above the container that it came from.
  const PieceContainerView* source =
      step % 2 == 1 ? _containers[GetCurrentContainerIndex(step - 1)].Get() : nullptr;
  UpdateContainerTutorialFocuses([target, source](PieceContainerView& container) {
    if (&container == target) return container.EnableTutorialFocus(true);
    container.DisableTutorialFocus(&container == source);
  });
}

void FingerTutorial::UpdateContainerTutorialFocuses(
    std::function<void(PieceContainerView&)> updater) {
  // Drops the previous step's subscriptions, whose updaters would otherwise set the old focus
  // again after a later move. The new updater runs at once, and again whenever a move into a
  // container finishes.
  _tutorialFocusCancellationTokenSource.Reset();
  for (const auto& container : _containers) {
    const auto update = [updater, container] { updater(*container); };
    update();
    container->OnFinishMoveToContainer.Subscribe(_tutorialFocusCancellationTokenSource, update);
  }
}

void FingerTutorial::Complete() {
  // Several paths lead here, and a clear can follow the last step. Only the first call acts, so
  // completion is published once.
  if (std::exchange(_isCompleted, true)) return;
  HideHand();
  for (const auto& container : _containers) container->SetTouchEnabled(true);
  if (_withGrayOut) {
    UpdateContainerTutorialFocuses(
        [](PieceContainerView& container) { container.DisableTutorialFocus(false); });
    const ParameterData& tuning = Tuning();
    FadeGrayOut(0, tuning.TutorialFingerDisableGrayOutDelay,
                tuning.TutorialFingerDisableGrayOutDuration,
                tuning.TutorialFingerDisableGrayOutEase);
  }
  _onComplete.Publish();
}

void FingerTutorial::Abort(const std::string& /*errorMessage*/) {
  AnalyticsService::I()->SendEvent(Const::AnalyticsAssertFingerTutorialAbort, true);
  // An abort frees the board like a normal end, and subscribers to completion cannot tell the two
  // apart.
  Complete();
}

void FingerTutorial::FadeGrayOut(float weight, float delay, float duration, Ease ease) {
  // Two tweens on the same weight would fight, for instance when completion comes during the
  // opening fade.
  KillTweens(_postProcessVolume);
  TweenField(_postProcessVolume, _postProcessVolume->weight, weight, duration)
      .SetDelay(delay)
      .SetEase(ease);
}

void FingerTutorial::ShowHandOnContainer(const PieceContainerView& container) {
  Object& hand = _hand->GetObject();
  KillTweens(hand);
  hand.SetActive(true);
  // The killed pulse may have stopped at any scale. Without the reset, one cut off at 1.1 would
  // make the next swing between 1.1 and 1.2 instead of 1 and 1.2.
  hand.SetLocalScale(1);
  hand.SetLocalPosition(GetHandPosFromWorldPoint(container.PieceMoveWaypoint() -
                                                 kUp * Tuning().TutorialFingerMoveWorldDistance));
  TweenScale(hand, kHandPulse, Tuning().TutorialFingerMoveDuration)
      .SetEase(Ease::InOutSine)
      .SetLoops(kEndless, LoopType::Yoyo);
}

void FingerTutorial::HideHand() {
  KillTweens(_hand->GetObject());
  _hand->GetObject().SetActive(false);
}

Vec3 FingerTutorial::GetHandPosFromWorldPoint(Vec3 worldPoint) const {
  const Vec2 viewport = _camera->WorldToViewportPoint(
      worldPoint + kUp * Tuning().TutorialFingerMoveWorldPositionOffsetY);
  // Viewport fractions become pixels, then the local space of the hand's parent: (0.5, 0.25) on a
  // 1080 by 1920 screen is pixel (540, 480).
  return {RectTransform::Of(*_hand->GetObject().Parent()).ScreenToLocal(viewport * Screen::Size()),
          0};
}

}  // namespace pellow::Rozev::SortPuzzle
