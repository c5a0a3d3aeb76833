// The screens that the desktop's ad mediation lays over the game.
#pragma once

#include "engine/core/object.h"
#include "foundation/prelude.h"

namespace pellow::templates {

void RegisterPlatformScreens();

/// What the house clip shows: three bolts that are sorted within its few seconds.
void AddSortingShow(Object& stage);

}  // namespace pellow::templates
