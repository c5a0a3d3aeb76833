#include "templates/templates.h"

#include "templates/art/art.h"
#include "templates/board/board.h"
#include "templates/platform/platform_screens.h"
#include "templates/sounds/sounds.h"

namespace pellow::templates {

void RegisterAll(const TemplateOptions& /*options*/) {
  RegisterArt();
  RegisterSounds();
  RegisterBoard();
  RegisterPlatformScreens();
}

}  // namespace pellow::templates
