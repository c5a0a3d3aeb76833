/*
 * Moves or zooms a camera until the given points just fit the viewport rectangle. An optional
 * height change comes first, then a bisection on the quantity that the mode names, with each try
 * applied to the camera itself and tested by IsVisible. With no points every try fits, so the
 * result runs to the close end.
 */
#include "puzzle/view/camera_position_adjuster.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "foundation/const.h"
#include "services/parameter_service.h"

namespace pellow::Rozev::SortPuzzle {
namespace {

constexpr float kTolerance = 0.01f;

}  // namespace

void CameraPositionAdjuster::AdjustCameraPosition(Camera& camera) const {
  if (_useAutoCameraPositionAdjustMode) AdjustHeight(camera);

  // Narrows the range between a value that shows everything and one that is too close. The camera
  // keeps the last value tried.
  const auto bisect = [&](float wide, float close, auto apply) {
    do {
      // For the field of view the first try is 90. If it fits, the range becomes 90 to 1 and the
      // next try is 45.5; 15 rounds bring the range within the tolerance.
      const float middle = (wide + close) / 2;
      apply(middle);
      const bool fits = std::ranges::all_of(_includePositions,
                                            [&](Vec3 point) { return IsVisible(camera, point); });
      (fits ? wide : close) = middle;
    } while (std::abs(wide - close) > kTolerance);
  };

  Object& eye = camera.GetObject();
  switch (_mode) {
    case CameraPositionAdjustMode::FOV:
      bisect(179, 1, [&](float degrees) { camera.fieldOfView = degrees; });
      break;
    case CameraPositionAdjustMode::Distance:
      // Start and direction are captured once, so each distance counts from the same place rather
      // than from the last try.
      bisect(-1000, 1000, [&eye, from = eye.Position(), forward = eye.Forward()](float distance) {
        eye.SetPosition(from + forward * distance);
      });
      break;
    case CameraPositionAdjustMode::OrthographicSize:
      bisect(100, 0.01f, [&](float size) { camera.orthographicSize = size; });
      break;
  }
}

void CameraPositionAdjuster::AdjustHeight(Camera& camera) const {
  const bool isShort = _clearPieceCount <= 4 && _containerRows < 4;
  const float ratio =
      ParameterService::I()->GetParam(isShort ? Const::CameraPositionAdjusterYRatio4Container
                                              : Const::CameraPositionAdjusterYRatioLongContainer);
  Vec3 position = camera.GetObject().Position();
  position.y = camera.ScreenToWorldPoint(Vec3(_visibleAreaCenterPoint, 0)).y * ratio;
  camera.GetObject().SetPosition(position);
}

bool CameraPositionAdjuster::IsVisible(const Camera& camera, Vec3 position) const {
  const Vec3 point = camera.WorldToViewportPoint(position);
  // A point behind the camera can still project into the rectangle; its negative depth rules it
  // out.
  return point.z >= 0 && _viewport.Contains(point);
}

}  // namespace pellow::Rozev::SortPuzzle
