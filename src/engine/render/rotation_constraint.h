// Keeps its object turned in the world as another one is, whatever its parents do.
#pragma once

#include "engine/core/object.h"

namespace engine {

class RotationConstraint : public Component {
 public:
  explicit RotationConstraint(Ref<Object> source = {}) : source(std::move(source)) {}

  Ref<Object> source;

 private:
  void OnEnable() override { Apply(); }
  void OnLateFrame() override { Apply(); }
  void Apply();
};

}  // namespace engine
