// Shows things behind the skin screen as the main camera sees them, through a camera of its own.
#pragma once

#include <vector>

#include "engine/core/template.h"
#include "engine/render/camera.h"
#include "foundation/prelude.h"

namespace pellow {

class SkinBackgroundView : public Component {
 public:
  /// Objects are not cloned, so each comes with the template that it was made from.
  struct BackgroundObject {
    TemplatePtr source;
    Vec3 position;
  };

  void Init(const std::vector<BackgroundObject>& backgroundObjects);

  // Wired by the template.
  Ref<Camera> _camera;

 private:
  void OnDestroy() override;

  std::vector<Ref<Object>> _instantiatedObjects;
};

}  // namespace pellow
