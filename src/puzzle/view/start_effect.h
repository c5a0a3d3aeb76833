// The choreography of the two start effects, which bring the pieces in layer by layer: flying in
// from above the screen, or popping out of the tips of the bolts. The manager makes one per stage.
//
// An entrance that something else cuts short counts as over, so the effect always comes to its end.
#pragma once

#include <functional>
#include <map>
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
  using Entrance = Tween (*)(PieceView&, const PiecePose& waypoint, const PiecePose& slot);

  Task<> PlayLayers(Entrance entrance, float interval, std::function<void()> onComplete);

  std::map<const PieceView*, Ref<PieceContainerView>> _pieceContainerMap;
  /// How many pieces each container has been sent so far.
  std::map<const PieceContainerView*, int> _pieceCounts;
  int _pieceCount = 0, _arrivedCount = 0;
  /// The layers, from the bottom; each in container order.
  std::vector<std::vector<Ref<PieceView>>> _pieceLists;
};

}  // namespace pellow::Rozev::SortPuzzle
