/*
 * Gives a scene a backdrop and a main camera, and returns the camera so that the caller can go on
 * setting it up. Cover fills the canvas by cropping the picture, not stretching it.
 */
#include "foundation/const.h"
#include "foundation/resource.h"
#include "templates/art/backgrounds.h"
#include "templates/kit/kit.h"
#include "templates/outgame/outgame.h"

namespace pellow::templates {

Camera& AddStudio(Object& scene) {
  const auto backdrop = QXResource::LoadSprite(JoinPath(Const::BackgroundSpritePath, "Studio"));
  Picture(ScreenCanvas(scene, "Background", Order::Background), "Studio", backdrop, Stretch())
      .SetFit(ImageFit::Cover);
  KeepBackgroundsSharp(scene);

  auto& camera = scene.AddChild("Camera").Add<Camera>();
  camera.isMain = true;
  camera.backgroundColor = palette::kNavy;
  return camera;
}

}  // namespace pellow::templates
