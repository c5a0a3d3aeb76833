/*
 * Turns sprites into image objects: named ones read from SVG files, and boxes, outlines and hazes
 * drawn to a radius. The shapes make their node first and then ask for a sprite, since the radius
 * is fitted to the size the node has received. Named sprites go through a cache that lasts as long
 * as the process.
 */
#include "templates/kit/pictures.h"

#include <map>

#include "engine/core/errors.h"
#include "engine/host/app.h"

namespace pellow::templates {
namespace {

/// A radius beyond this would only make a larger sprite for the same pill.
float FittingRadius(const Object& object, float radius) {
  const Vec2 size = object.Get<RectTransform>().Size();
  // A radius of 99 on a 48 x 48 box becomes 24, which makes a disc. A rectangle without a size yet
  // gives no limit, so the radius is then only rounded.
  const float half = std::min(size.x, size.y) / 2;
  return std::round(half > 0 ? std::min(radius, half) : radius);
}

Image& Tinted(Object& object, SpritePtr sprite, Color color) {
  auto& image = object.Add<Image>(std::move(sprite));
  image.SetColor(color);
  return image;
}

}  // namespace

SpritePtr SpriteNamed(const std::string& name) {
  static std::map<std::string, SpritePtr> loaded;
  SpritePtr& sprite = loaded[name];
  if (!sprite) sprite = Sprite::FromSvg(App::Current().PackageDir() / "sprites" / (name + ".svg"));
  if (!sprite) {
    ReportError(std::make_exception_ptr(std::runtime_error("there is no sprite " + name)));
    sprite = std::make_shared<Sprite>(Sprite{.paint = [](glm::ivec2) { return Bitmap(); }});
  }
  return sprite;
}

Image& Picture(Object& parent, std::string name, SpritePtr sprite, const Place& place) {
  auto& image = Node(parent, std::move(name), place).Add<Image>(std::move(sprite));
  image.SetFit(ImageFit::KeepAspect);
  return image;
}

Image& Icon(Object& parent, const std::string& sprite, const Place& place, Color tint) {
  const SpritePtr shown = SpriteNamed(sprite);
  Image& image = Picture(parent, sprite, shown, place.OrSized(shown->size));
  image.SetColor(tint);
  return image;
}

Image& Box(Object& parent, std::string name, Color color, float radius, const Place& place) {
  Object& box = Node(parent, std::move(name), place);
  return Tinted(box, Sprite::RoundedBox(FittingRadius(box, radius)), color);
}

Image& Outline(Object& parent, std::string name, Color color, float radius, float thickness,
               const Place& place) {
  Object& rim = Node(parent, std::move(name), place);
  Image& image = Tinted(rim, Sprite::RoundedOutline(FittingRadius(rim, radius), thickness), color);
  image.SetHollow(true);
  return image;
}

Image& Haze(Object& parent, std::string name, Color color, float radius, float blur, Place place) {
  // Half of the blur goes to each side: a blur of 27 widens the rectangle by 13.5 all round. It
  // has to happen before the node is made, so that the radius is fitted to the enlarged size.
  place.sizeDelta += blur;
  Object& haze = Node(parent, std::move(name), place);
  return Tinted(haze, Sprite::SoftBox(FittingRadius(haze, radius), blur), color);
}

}  // namespace pellow::templates
