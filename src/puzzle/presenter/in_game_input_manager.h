// From a finger that is lifted over the board to the container under it. One lives in each visit
// of the "InGame" scene.
#pragma once

#include <memory>
#include <vector>

#include "engine/flow/stream.h"
#include "foundation/input.h"
#include "foundation/singleton.h"

namespace pellow::Rozev::SortPuzzle {

class IPieceContainerModel;
class PieceContainerView;

/// What a component implements to hear of touches on its object's collider.
class ITouchTarget {
 public:
  virtual void OnTouch() = 0;

 protected:
  ~ITouchTarget() = default;
};

class InGameInputManager : public QXSingletonBehaviour<InGameInputManager> {
 public:
  /// Lets only those presses count that no control has taken.
  static const std::shared_ptr<IInputStrategy> InputStrategy;

  Stream<IPieceContainerModel*> OnInputTouchPieceContainer() const {
    return _onInputTouchPieceContainer;
  }

  void TouchPieceContainer(IPieceContainerModel* model) {
    _onInputTouchPieceContainer.Publish(model);
  }

  /// Touches whatever the main camera shows at a point of the screen.
  void CheckPuzzleTargetTouch(Vec2 touchPos);

  void SetPieceContainerViews(std::vector<Ref<PieceContainerView>> containerViews) {
    _containerViews = std::move(containerViews);
  }

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  Subject<IPieceContainerModel*> _onInputTouchPieceContainer;
  std::vector<Ref<PieceContainerView>> _containerViews;
};

}  // namespace pellow::Rozev::SortPuzzle
