// The pieces that the popups after a win share.
#pragma once

#include "engine/ui/button.h"
#include "templates/kit/panels.h"

namespace pellow::templates {

/// Makes `root` a popup whose dimmer lies behind the confetti, and returns its body. One that
/// follows another such popup is dark from the start, or the board would flash up between the two.
Object& FestiveFrame(Object& root, bool fadesIn);

/// Turning rays and twinkling sparks, to stand behind a prize.
Object& Radiance(Object& parent, const Place& place);

/// The ribbon above a prize.
RibbonParts Headline(Object& parent, std::string text, const Tone& tone);

/// Lets `object` rock gently.
void Rock(Object& object);

/// Lets `object` pop up, `delay` seconds after it becomes active.
void PopIn(Object& object, float delay);

/// For a button that takes its popup away at once: the second click of a double click is kept from
/// whatever comes to stand in its place, in this scene or the next.
void AbsorbSecondClick(Button& button);

}  // namespace pellow::templates
