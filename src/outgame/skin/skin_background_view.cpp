/*
 * Gives the view's own camera the main camera's projection and rotation, then instantiates each
 * template below it and destroys the copies with the view.
 */
#include "outgame/skin/skin_background_view.h"

namespace pellow {

void SkinBackgroundView::Init(const std::vector<BackgroundObject>& backgroundObjects) {
  const Camera& main = *Camera::Main();
  _camera->orthographic = main.orthographic;
  _camera->orthographicSize = main.orthographicSize;
  _camera->fieldOfView = main.fieldOfView;
  _camera->GetObject().SetRotation(main.GetObject().Rotation());

  for (const auto& [source, position] : backgroundObjects) {
    Object& copy = Instantiate(source, &_camera->GetObject());
    // Taken relative to the main camera and used relative to this one, so both see the object
    // alike.
    copy.SetLocalPosition(main.GetObject().ToLocal(position));
    _instantiatedObjects.push_back(copy);
  }
}

void SkinBackgroundView::OnDestroy() {
  for (Object* copy : _instantiatedObjects) {
    if (copy) copy->Destroy();
  }
}

}  // namespace pellow
