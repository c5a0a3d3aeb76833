// Fits a camera as closely as it can around some points, by bisection. Made for one fit.
#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "foundation/prelude.h"

namespace pellow::Rozev::SortPuzzle {

/// What the fit changes.
enum class CameraPositionAdjustMode { FOV = 1, Distance = 2, OrthographicSize = 3 };

class CameraPositionAdjuster {
 public:
  /// `viewport` is the part of the screen, in fractions, that must hold `includePositions`.
  CameraPositionAdjuster(Rect viewport, std::vector<Vec3> includePositions,
                         CameraPositionAdjustMode mode, Vec2 visibleAreaCenterPoint,
                         int clearPieceCount, int containerRows,
                         bool useAutoCameraPositionAdjustMode)
      : _viewport(viewport),
        _includePositions(std::move(includePositions)),
        _mode(mode),
        _visibleAreaCenterPoint(visibleAreaCenterPoint),
        _clearPieceCount(clearPieceCount),
        _containerRows(containerRows),
        _useAutoCameraPositionAdjustMode(useAutoCameraPositionAdjustMode) {}

  void AdjustCameraPosition(Camera& camera) const;
  bool IsVisible(const Camera& camera, Vec3 position) const;

 private:
  void AdjustHeight(Camera& camera) const;

  Rect _viewport;
  std::vector<Vec3> _includePositions;
  CameraPositionAdjustMode _mode;
  Vec2 _visibleAreaCenterPoint;
  int _clearPieceCount;
  int _containerRows;
  bool _useAutoCameraPositionAdjustMode;
};

}  // namespace pellow::Rozev::SortPuzzle
