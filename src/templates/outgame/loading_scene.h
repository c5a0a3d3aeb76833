// The first scene. It also brings the objects that stay for the life of the process.
#pragma once

#include "engine/core/object.h"
#include "foundation/prelude.h"

namespace pellow::templates {

void BuildLoadingScene(Object& scene);

}  // namespace pellow::templates
