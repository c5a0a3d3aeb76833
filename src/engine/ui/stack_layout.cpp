/*
 * Measures the line of children in a first pass and places them along the axis in a second,
 * centred in the rectangle.
 */
#include "engine/ui/stack_layout.h"

namespace engine {

void StackLayout::Arrange() {
  const Object& object = GetObject();
  const int axis = _options.axis == Axis::X ? 0 : 1;

  std::vector<RectTransform*> items;
  float length = 0;
  for (size_t i = 0; i < object.ChildCount(); ++i) {
    const Object& child = object.Child(i);
    auto* item = child.IsActive() && !child.IsDestroyed() ? child.Find<RectTransform>() : nullptr;
    if (!item) continue;
    length += item->Size()[axis] + (items.empty() ? 0 : _options.spacing);
    items.push_back(item);
  }

  RectTransform& rect = RectTransform::Of(GetObject());
  // Done before the centre is read below, since with an off-centre pivot a new size moves it.
  if (_options.fits) {
    Vec2 size = rect.Size();
    size[axis] = length + 2 * _options.padding;
    rect.SetSize(size);
  }

  // A row runs along its axis and a column against it.
  const float direction = axis == 0 ? 1 : -1;
  float edge = rect.LocalRect().Center()[axis] - direction * length / 2;
  for (RectTransform* item : items) {
    const float size = item->Size()[axis];
    Vec3 position = item->GetObject().LocalPosition();
    // The position is the pivot's, hence the correction by the item's own centre. Two items of 40
    // with spacing 10 in a column start at 45 above the centre and land at 25 and -25.
    position[axis] = edge + direction * size / 2 - item->LocalRect().Center()[axis];
    item->GetObject().SetLocalPosition(position);
    edge += direction * (size + _options.spacing);
  }
}

}  // namespace engine
