// The win-streak battery, with its five animator states.
#pragma once

#include "ingame/battery_view.h"
#include "templates/kit/place.h"

namespace pellow::templates {

/// About 160 x 70, in the middle of its place. It begins empty.
BatteryView& Battery(Object& parent, const Place& place);

}  // namespace pellow::templates
