// The key light, which shines along its object's forward axis. The oldest live one counts; without
// one the scene is lit from above the camera's left shoulder.
#pragma once

#include "engine/core/component.h"

namespace engine {

class DirectionalLight : public Component, public Roster<DirectionalLight> {};

}  // namespace engine
