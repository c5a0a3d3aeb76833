// Drains and dims the picture of every camera that sees this object's layer, with the canvases that
// belong to that camera. Other cameras and overlay canvases keep their colours.
#pragma once

#include "engine/core/component.h"

namespace engine {

class GreyOut : public Component, public Roster<GreyOut> {
 public:
  float weight = 0;  ///< From 0, no effect, to 1.
};

}  // namespace engine
