// A view of the world along its object's forward axis. Every live camera fills the whole screen.
//
// A viewport point has x and y from 0 to 1 and a screen point has them in pixels, both from the
// bottom left; the z of either is the distance in front of the camera, in world units.
#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/layers.h"
#include "engine/core/math.h"

namespace engine {

enum class ClearFlags {
  SolidColor,  ///< Begins with the background colour.
  Nothing,     ///< Draws among what the cameras before it drew: nearer things still hide its own.
};

class Camera : public Component, public Roster<Camera> {
 public:
  /// The oldest camera that is marked as main and switched on; null when there is none.
  static Camera* Main();

  /// Takes over the place in the world and every setting but `isMain`.
  void CopyFrom(const Camera& other);

  Vec3 WorldToViewportPoint(Vec3 point) const;
  Vec3 WorldToScreenPoint(Vec3 point) const;
  Vec3 ViewportToWorldPoint(Vec3 point) const;
  Vec3 ScreenToWorldPoint(Vec3 point) const;
  /// Starts on the near plane.
  Ray ScreenPointToRay(Vec2 point) const;

  /// From the world to the camera's own frame, whatever its scale.
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;

  bool isMain = false;
  bool orthographic = false;
  float fieldOfView = 60;      ///< Degrees, from the bottom of the screen to its top.
  float orthographicSize = 5;  ///< Half the height of what is seen.
  float nearPlane = 1, farPlane = 1000;
  float depth = 0;  ///< Cameras draw in ascending order of this.
  LayerMask cullingMask = kAllLayers;
  ClearFlags clearFlags = ClearFlags::SolidColor;
  Color backgroundColor = kBlack;

 private:
  /// Half the width and height of what is seen at that distance.
  Vec2 HalfExtent(float distance) const;
};

}  // namespace engine
