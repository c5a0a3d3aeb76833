// The developer menu with its pages, and the touch recorder.
#pragma once

#include "engine/core/object.h"
#include "foundation/prelude.h"

namespace pellow::templates {

/// The templates of the menu's list and entries.
void RegisterDeveloperLists();

/// For the scenes that follow the start-up, because the pages need its services. The first scene's
/// tools stay for good, and those of later ones give way.
void AddDeveloperTools(Object& scene);

}  // namespace pellow::templates
