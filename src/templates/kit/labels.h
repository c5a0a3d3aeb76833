// Text in the house styles. A style is adjusted in passing: kBody.Sized(24).Flush(TextAlign::Left).
#pragma once

#include <string>

#include "engine/ui/text.h"
#include "templates/kit/palette.h"
#include "templates/kit/place.h"

namespace pellow::templates {

struct LabelStyle {
  Color color;
  TextStyle text;

  LabelStyle Sized(float size) const;
  LabelStyle Colored(Color to) const;
  LabelStyle Flush(TextAlign align) const;
  LabelStyle Wrapped() const;
  LabelStyle Outlined(Color outline, float width) const;
};

// White with a shadow, for the scene and for coloured things.
extern const LabelStyle kDisplay;  ///< 76: banners.
extern const LabelStyle kTitle;    ///< 52: the name of a screen.
extern const LabelStyle kCaption;  ///< 28.

// Dark, for paper.
extern const LabelStyle kHeading;  ///< 34.
extern const LabelStyle kBody;     ///< 28, wrapping.
extern const LabelStyle kNote;     ///< 22, muted.

Text& Label(Object& parent, std::string name, std::string text, const LabelStyle& style,
            const Place& place = Stretch());

}  // namespace pellow::templates
