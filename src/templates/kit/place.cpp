/*
 * Applies a Place to an object's rectangle, and makes the plain and the stacking nodes that the
 * rest of the kit is built on. Node adds the child and puts it in its place before returning, so
 * callers can read its size at once.
 */
#include "templates/kit/place.h"

namespace pellow::templates {
namespace {

Object& Stack(Object& parent, std::string name, StackOptions options, const Place& place) {
  Object& stack = Node(parent, std::move(name), place);
  stack.Add<StackLayout>(options);
  return stack;
}

}  // namespace

Place Place::OrSized(Vec2 size) const {
  // Anchors that lie apart count as a size, so Stretch() is kept although its sizeDelta is zero.
  // Center() has neither, and takes the size offered.
  const bool hasSize = anchorMin != anchorMax || sizeDelta != Vec2(0);
  return hasSize ? *this : At(anchorMin, position, size);
}

RectTransform& Put(Object& object, const Place& place) {
  RectTransform& rect = RectTransform::Of(object);
  rect.SetAnchors(place.anchorMin, place.anchorMax);
  rect.SetSizeDelta(place.sizeDelta);
  rect.SetAnchoredPosition(place.position);
  return rect;
}

Object& Node(Object& parent, std::string name, const Place& place) {
  return Put(parent.AddChild(std::move(name)), place).GetObject();
}

Object& Column(Object& parent, std::string name, float spacing, const Place& place) {
  return Stack(parent, std::move(name), {.axis = Axis::Y, .spacing = spacing}, place);
}

Object& Row(Object& parent, std::string name, float spacing, const Place& place) {
  return Stack(parent, std::move(name), {.axis = Axis::X, .spacing = spacing}, place);
}

}  // namespace pellow::templates
