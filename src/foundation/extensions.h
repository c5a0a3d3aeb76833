// Shorthands on the engine's controls, objects and tweens.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "foundation/prelude.h"

namespace pellow {

// A listener that is set through the next three replaces the one before, and ends with its control.

namespace ButtonExtension {
void OnClickButton(Button& button, std::function<void()> onClick);
}

namespace ToggleExtension {
void OnValueChanged(Toggle& toggle, std::function<void(bool)> onValueChanged);
void OnSelected(Toggle& toggle, std::function<void()> onSelected);
}  // namespace ToggleExtension

namespace InputFieldExtension {
void OnEndEdit(TextField& inputField, std::function<void(const std::string&)> onEndEdit);
void OnValueChanged(TextField& inputField, std::function<void(const std::string&)> onValueChanged);
}  // namespace InputFieldExtension

namespace ImageExtension {
inline void SetAlpha(Image& image, float alpha) { image.SetAlpha(alpha); }
}  // namespace ImageExtension

namespace LineRendererExtension {
/// For anything that holds a line as PositionCount() and GetPosition(index).
template <class Line>
std::vector<Vec3> GetPositionArr(const Line& lineRenderer) {
  std::vector<Vec3> positions;
  for (int i = 0; i < lineRenderer.PositionCount(); ++i) {
    positions.push_back(lineRenderer.GetPosition(i));
  }
  return positions;
}
}  // namespace LineRendererExtension

namespace TweenExtension {
/// Gives the tween once, when it completes. A subscription that ends before then kills it.
Stream<Tween> OnCompleteAsObservable(Tween tweener);
}  // namespace TweenExtension

namespace TransformExtension {
/// Calls back for each child with its T, or with null.
template <class T, class Callback>
void AccessAllChildComponent(const Object& transform, Callback onAccessedComponent) {
  for (const Object* child : transform.Children()) onAccessedComponent(child->Find<T>());
}
}  // namespace TransformExtension

}  // namespace pellow
