// What the early stages teach with: the messages, the hint icons and the guiding hand.
#pragma once

#include "puzzle/tutorial/tutorial_view.h"

namespace pellow::templates {

TutorialView& AddTutorialView(Object& screen);
void BuildFingerTutorial(Object& root);

}  // namespace pellow::templates
