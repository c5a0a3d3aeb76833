/*
 * Finds the main camera and converts points between world, viewport and screen. The conversions
 * share HalfExtent(), which hides the difference between perspective and orthographic, and the
 * screen versions only scale the viewport ones by the screen size.
 */
#include "engine/render/camera.h"

#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/object.h"
#include "engine/core/screen.h"

namespace engine {

Camera* Camera::Main() {
  Camera* main = nullptr;
  // Not IsLive(): a creation hook may ask before the camera's own hooks have run.
  ForEach([&](Camera& camera) {
    // The test of `main` keeps the first match while ForEach goes on.
    if (!main && camera.isMain && camera.IsEnabled() && camera.GetObject().IsActiveInTree()) {
      main = &camera;
    }
  });
  return main;
}

void Camera::CopyFrom(const Camera& other) {
  GetObject().SetPosition(other.GetObject().Position());
  GetObject().SetRotation(other.GetObject().Rotation());
  orthographic = other.orthographic;
  fieldOfView = other.fieldOfView;
  orthographicSize = other.orthographicSize;
  nearPlane = other.nearPlane;
  farPlane = other.farPlane;
  depth = other.depth;
  cullingMask = other.cullingMask;
  clearFlags = other.clearFlags;
  backgroundColor = other.backgroundColor;
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
  const Vec3 seen = ViewMatrix() * Vec4(point, 1);
  const Vec2 half = HalfExtent(seen.z);
  // A perspective view has no extent at distance 0, so this avoids a division by zero. Behind the
  // camera the extent is negative and x and y come out mirrored; callers have to look at z.
  if (half.y == 0) return {0, 0, seen.z};
  // With an orthographic size of 5, a point 2.5 above the axis gives 2.5 / 5 / 2 + 0.5 = 0.75.
  return {Vec2(seen) / half / 2.f + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
  return WorldToViewportPoint(point) * Vec3(Screen::Size(), 1);
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
  // The inverse of the step above: 0.75 gives (1.5 - 1) * 5 = 2.5.
  const Vec3 seen{(Vec2(point) * 2.f - 1.f) * HalfExtent(point.z), point.z};
  return GetObject().Position() + GetObject().Rotation() * seen;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
  return ViewportToWorldPoint(point / Vec3(Screen::Size(), 1));
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
  const Vec3 origin = ScreenToWorldPoint({point, nearPlane});
  // The two planes must differ, or there is no direction to normalize.
  return {origin, glm::normalize(ScreenToWorldPoint({point, farPlane}) - origin)};
}

Mat4 Camera::ViewMatrix() const {
  // Moves the camera to the origin first and then undoes its rotation; the conjugate is the
  // inverse of a unit quaternion.
  return glm::translate(glm::mat4_cast(glm::conjugate(GetObject().Rotation())),
                        -GetObject().Position());
}

Mat4 Camera::ProjectionMatrix() const {
  const Vec2 half = HalfExtent(nearPlane);
  return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                      : glm::perspectiveLH_NO(glm::radians(fieldOfView), half.x / half.y, nearPlane,
                                              farPlane);
}

Vec2 Camera::HalfExtent(float distance) const {
  const float height =
      orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
  // Half a height of 5 on a 1920 by 1080 screen gives half a width of 8.89.
  return {height * Screen::Width() / Screen::Height(), height};
}

}  // namespace engine
