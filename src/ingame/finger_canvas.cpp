/*
 * Moves a marker to the pointer in every frame and turns the marker's position back into a world
 * point. Hiding it disables only its images, so the position stays up to date even when nothing is
 * drawn.
 */
#include "ingame/finger_canvas.h"

#include "engine/ui/image.h"
#include "foundation/input.h"
#include "puzzle/view/nut_parameter.h"

namespace pellow {

void FingerCanvas::OnStart() {
  _rectTransform = RectTransform::Of(_canvas->GetObject());
  if (_isDeveloperRun && Tuning().ShowFinger) return;
  for (Image* image : _touchPoint->GetObject().FindAllBelow<Image>()) image->SetEnabled(false);
}

void FingerCanvas::OnFrame() {
  _touchPoint->SetAnchoredPosition(_rectTransform->ScreenToLocal(QXInput::mousePosition()));
}

void FingerCanvas::ReleaseFromFinger(const Object& targetTransform) {
  // The entry leaves the map before the stop is requested, so a second release of the same object
  // does nothing.
  auto entry = _stickFingerCancellationTokenSources.extract(&targetTransform);
  if (entry) entry.mapped().request_stop();
}

Vec3 FingerCanvas::GetStickFingerPosition(const Camera& mainCamera, float cameraDistance) const {
  return mainCamera.ScreenToWorldPoint({Vec2(_touchPoint->GetObject().Position()), cameraDistance});
}

}  // namespace pellow
