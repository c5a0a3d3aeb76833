#include "templates/templates.h"

#include "templates/sounds/sounds.h"

namespace pellow::templates {

void RegisterAll(const TemplateOptions& /*options*/) { RegisterSounds(); }

}  // namespace pellow::templates
