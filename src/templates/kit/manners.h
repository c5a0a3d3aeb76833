// How things arrive and how they take a click, for any piece of the interface.
#pragma once

#include "engine/ui/button.h"
#include "foundation/prelude.h"

namespace pellow::templates {

/// Lets `object` pop up, `delay` seconds after it becomes active.
void PopIn(Object& object, float delay = 0);

/// Gives `button` the sound of a click. Chunky buttons, links and switches have it already.
void AddClick(Button& button);

/// For a button that takes its screen away at once: the second click of a double click is kept from
/// whatever comes to stand in its place, in this scene or the next.
void AbsorbSecondClick(Button& button);

}  // namespace pellow::templates
