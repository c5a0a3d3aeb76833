/*
 * Builds the rim as a holder that turns with the camera and a child that keeps the piece's own
 * rotation, so that scaling the holder flattens the mesh along the view.
 */
#include "puzzle/view/selection_rim.h"

#include "engine/render/rotation_constraint.h"
#include "puzzle/view/nut_parameter.h"

namespace pellow::Rozev::SortPuzzle {
namespace {

constexpr float kFlatness = 0.01f;

}  // namespace

void SelectionRim::Setup(Object& baseRendererObject, Camera* targetCamera) {
  const auto* base = baseRendererObject.Find<MeshRenderer>();
  // Leaves _outlineRenderer null, which SetColor() and SetLayer() check for.
  if (!base || !base->mesh) return;

  Object& copy = GetObject().AddChild("Outline");
  copy.SetPosition(baseRendererObject.Position());
  copy.SetLocalScale(baseRendererObject.LocalScale());
  _outlineRenderer =
      copy.Add<MeshRenderer>(base->mesh, NutParameter::I()->Prefabs().SelectionRimMaterial);

  // The holder turns first, so that the copy can make up for it within the same frame.
  if (targetCamera) GetObject().Add<RotationConstraint>(targetCamera->GetObject());
  copy.Add<RotationConstraint>(baseRendererObject);
  SetScale(1);
}

// Scales the holder, not the copy: its z is depth as the camera sees it. A scale of 1.1 widens the
// rim by a tenth, while a depth of 0.5 shrinks to 0.005.
void SelectionRim::SetScale(float scale) { GetObject().SetLocalScale({scale, scale, kFlatness}); }

void SelectionRim::SetColor(Color color) {
  _currentColor = color;
  if (_outlineRenderer) _outlineRenderer->properties.SetColor(ShaderProperty::Color, color);
}

void SelectionRim::SetLayer(Layer layer) {
  if (_outlineRenderer) _outlineRenderer->GetObject().SetLayer(layer);
}

}  // namespace pellow::Rozev::SortPuzzle
