// The things that content stands on.
#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "templates/kit/palette.h"
#include "templates/kit/place.h"

namespace pellow::templates {

/// A raised sheet that stops the pointer. Its lip and its shadow lie below its rectangle.
Object& Card(Object& parent, std::string name, const Place& place,
             const Tone& tone = palette::kPaper, float radius = 34);

struct RibbonParts {
  Object& object;
  Image& band;  ///< On the object itself. Its fill amount unrolls the ribbon from the left.
  Text& label;
};

/// A tilted band for a headline; Band(y, 140, -30) takes it across the screen.
RibbonParts Ribbon(Object& parent, std::string name, std::string text, const Place& place,
                   const Tone& tone = palette::kRed);

struct ProgressParts {
  Object& object;
  Image& fill;
  Text& label;
};

/// Begins empty.
ProgressParts ProgressBar(Object& parent, std::string name, const Place& place,
                          const Tone& tone = palette::kGold);

/// The name of the game, about 460 x 150, its letters swaying gently.
Object& Logo(Object& parent, const Place& place);

}  // namespace pellow::templates
