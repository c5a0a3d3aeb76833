// The "InGame" scene: everything around the board, which the stage itself brings.
#pragma once

#include "templates/templates.h"

namespace pellow::templates {

void RegisterInGame(const TemplateOptions& options);

}  // namespace pellow::templates
