#include "templates/templates.h"

#include "templates/platform/platform_screens.h"
#include "templates/sounds/sounds.h"

namespace pellow::templates {

void RegisterAll(const TemplateOptions& /*options*/) {
  RegisterSounds();
  RegisterPlatformScreens();
}

}  // namespace pellow::templates
