// The functions of QXUtil that concern the screen and its objects.

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "foundation/globals.h"
#include "foundation/qx_util.h"
#include "foundation/resource.h"

namespace pellow::QXUtil {
namespace {

Vec3 TouchPosition{0};

// The first finger's position, or the mouse pointer's when no finger is down.
Vec2 FirstPosition() {
  return Input::Touches().empty() ? Input::PointerPosition() : Input::Touches().front().position;
}

}  // namespace

void AddColor(Image& targetImage, Color targetColor) {
  const auto source = QXResource::LoadMaterial(JoinPath(ResourcesData::MaterialPath, "AddColor"));
  if (!source) return;
  // The colour goes on a copy, so the loaded material keeps its own.
  const auto material = std::make_shared<Material>(*source);
  material->SetColor("_MainColor", targetColor);
  targetImage.SetMaterial(material);
}

TouchInfo GetTouch(bool blockedByUI) {
  // Comes before the phases, so a touch over a UI element reads as no touch at all.
  if (blockedByUI && Pointer::ElementAt(FirstPosition())) return TouchInfo::NONE;
  // The cast needs the engine's phases to be numbered like TouchInfo, from BEGAN at 0 to CANCELED
  // at 4.
  if (!Input::Touches().empty()) return static_cast<TouchInfo>(Input::Touches().front().phase);
  // Pressed is asked before held, so that the start of a press is not taken for a move. The mouse
  // never yields STATIONARY or CANCELED.
  if (Input::WasButtonPressed(0)) return TouchInfo::BEGAN;
  if (Input::IsButtonHeld(0)) return TouchInfo::MOVED;
  return Input::WasButtonReleased(0) ? TouchInfo::ENDED : TouchInfo::NONE;
}

Vec3 GetTouchPosition(bool blockedByUI) {
  // No touch gives the origin, which is also a valid position; GetTouch tells the two apart.
  if (GetTouch(blockedByUI) == TouchInfo::NONE) return Vec3(0);
  return TouchPosition = Vec3(FirstPosition(), 0);
}

Vec3 GetTouchWorldPosition(const Camera& camera) {
  return camera.ScreenToWorldPoint(GetTouchPosition(false));
}

float GetAspectScale() {
  const Vec2 design = GlobalParameter::ScreenSize, screen = Screen::Size();
  // A screen without area would otherwise divide by zero.
  if (screen.x <= 0 || screen.y <= 0) return 0;
  // A 1000 x 2000 design on an 800 x 2000 screen gives 0.8; wider screens are capped at 1.
  return std::min(design.y * screen.x / (design.x * screen.y), 1.f);
}

Object* GetNearObject(const std::vector<Object*>& targets, const Object& selfObject,
                      bool isTargetContainSelf) {
  const auto distance = [&](const Object* target) {
    // Squared distances order the same way and need no root.
    return SquaredDistance(target->Position(), selfObject.Position());
  };
  Object* nearest = nullptr;
  for (Object* target : targets) {
    if (target == &selfObject && !isTargetContainSelf) continue;
    // The strict comparison lets the earlier of two equally near targets win. With no candidates
    // the result is null.
    if (!nearest || distance(target) < distance(nearest)) nearest = target;
  }
  return nearest;
}

}  // namespace pellow::QXUtil
