// The pieces that the popups after a win share.
#pragma once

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

}  // namespace pellow::templates
