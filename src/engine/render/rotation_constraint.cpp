#include "engine/render/rotation_constraint.h"

namespace engine {

void RotationConstraint::Apply() {
  // A constraint further up turns this object too, so it has to go first.
  const Object* parent = GetObject().Parent();
  RotationConstraint* above = parent ? parent->FindAbove<RotationConstraint>() : nullptr;
  if (above && above->IsLive()) above->Apply();

  if (source) GetObject().SetRotation(source->Rotation());
}

}  // namespace engine
