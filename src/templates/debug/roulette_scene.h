// The demo of the bonus roulette. It stands alone: no start-up has to run before it.
#pragma once

#include "engine/core/object.h"
#include "foundation/prelude.h"

namespace pellow::templates {

inline constexpr char kRouletteScene[] = "Roulette";

void BuildRouletteScene(Object& scene);

}  // namespace pellow::templates
