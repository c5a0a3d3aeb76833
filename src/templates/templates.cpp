#include "templates/templates.h"

namespace pellow::templates {

void RegisterAll(const TemplateOptions& /*options*/) {}

}  // namespace pellow::templates
