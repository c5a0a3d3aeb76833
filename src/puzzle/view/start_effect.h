// The choreography of the two start effects, which bring the pieces in layer by layer: flying in
// from above the screen, or popping out of the tips of the bolts. The manager makes one per stage.
//
// A piece that something else places meanwhile is left to that; the effect still comes to its end.
#pragma once

#include <functional>
#include <vector>

#include "engine/flow/task.h"
#include "engine/render/camera.h"
#include "puzzle/view/parameter_data.h"
#include "puzzle/view/piece_container_view.h"

namespace pellow::Rozev::SortPuzzle {

class StartEffect01_BallSort {
 public:
  /// Takes every piece out of sight.
  void Setup(const std::vector<Ref<PieceContainerView>>& containers, StartEffectType effectType);

  Task<> Play(std::function<void()> onComplete = {});
  Task<> PlayContainerWayPoint(std::function<void()> onComplete = {});

  /// The point `offset` beyond where a line from `basePosition` leaves the view at top or bottom.
  static Vec3 GetInvisiblePosition(const Camera& camera, Vec3 basePosition, Vec3 normal,
                                   float offset);

 private:
  struct Entry {
    Ref<PieceView> piece;
    Ref<PieceContainerView> container;
    int slot;
    Vec3 start;
  };
  using Entrance = Tween (*)(const Entry&);

  static Tween FlyIn(const Entry& entry);
  static Tween PopIn(const Entry& entry);
  static Tween ScrewDown(const Entry& entry, const Sequence& arrival, float duration);
  Task<> PlayLayers(Entrance entrance, float interval, std::function<void()> onComplete);

  /// The layers, from the bottom; each in container order.
  std::vector<std::vector<Entry>> _pieceLists;
};

}  // namespace pellow::Rozev::SortPuzzle
