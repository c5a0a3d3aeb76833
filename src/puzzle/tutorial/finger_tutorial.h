// The hand that walks a new player through a fixed sequence of taps. Only the container under it
// answers, and a camera of its own draws that one in full colour over a greyed-out board. The stage
// presenter makes it, and it stays until the scene ends.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/flow/stream.h"
#include "engine/render/camera.h"
#include "engine/render/grey_out.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "services/finger_tutorial_service.h"

namespace pellow::Rozev::SortPuzzle {

class IPieceContainerModel;
class PieceContainerView;

class FingerTutorial : public Component {
 public:
  /// Shows the first step. Steps are picks and puts in turn.
  void Setup(std::vector<Ref<PieceContainerView>> containers,
             RowList<FingerTutorialStepDTO> stepDTOs, bool withGrayOut, float grayOutIntensity);
  /// Goes on by a step with each of the touches that the puzzle has acted on.
  void Bind(const Stream<IPieceContainerModel*>& handledTouches);

  bool IsCompleted() const { return _isCompleted; }
  Stream<> OnCompleteAsObservable() const { return _onComplete; }
  /// The container of a step; by default, of the current one.
  int GetCurrentContainerIndex(std::optional<int> stepIndex = {}) const;

  // Wired by the template.
  Ref<Canvas> _canvas;
  Ref<Image> _hand;
  Ref<Camera> _camera;
  Ref<GreyOut> _postProcessVolume;

 private:
  void SetupCamera();
  void AdvanceStep();
  void FocusOnStep();
  void Complete();
  void Abort(const std::string& errorMessage);
  void UpdateContainerTutorialFocuses(std::function<void(PieceContainerView&)> updater);
  void FadeGrayOut(float weight, float delay, float duration, Ease ease);
  void ShowHandOnContainer(const PieceContainerView& container);
  void HideHand();
  Vec3 GetHandPosFromWorldPoint(Vec3 worldPoint) const;

  int _currentTutorialStepIndex = -1;
  bool _withGrayOut = false;
  std::vector<Ref<PieceContainerView>> _containers;
  RowList<FingerTutorialStepDTO> _stepDTOs;
  bool _isCompleted = false;
  Subject<> _onComplete;
  /// Holds the subscriptions that keep the current step's focus up to date.
  Scope _tutorialFocusCancellationTokenSource;
};

}  // namespace pellow::Rozev::SortPuzzle
