// The "Home" scene: the logo over a little still life of bolts, and the ways on.
#pragma once

#include "engine/core/object.h"
#include "foundation/prelude.h"

namespace pellow::templates {

void BuildHomeScene(Object& scene);

}  // namespace pellow::templates
