// Buttons, and the badges they wear. A button sinks when pressed and turns grey when it is not
// interactable; the scale and the position of its own object are left to its user.
#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "templates/kit/palette.h"
#include "templates/kit/place.h"

namespace pellow::templates {

struct ButtonParts {
  Object& object;
  Button& button;
  Object& face;  ///< The part that sinks: the parent for badges and further content.
  Text* label = nullptr;
  Image* icon = nullptr;
};

struct ButtonLook {
  Tone tone = palette::kBlue;
  std::string text;
  std::string icon;  ///< A sprite's name. Beside a text, it stands to the left.
};

/// 300 x 104 unless the place has a size. Without an icon it has a label, even an empty one.
ButtonParts ChunkyButton(Object& parent, std::string name, const ButtonLook& look,
                         const Place& place);

/// Green, for the way on.
ButtonParts PrimaryButton(Object& parent, std::string name, std::string text, const Place& place);
/// Blue, for everything else.
ButtonParts SecondaryButton(Object& parent, std::string name, std::string text, const Place& place);
/// Blue, and 84 x 88 unless the place has a size.
ButtonParts IconButton(Object& parent, std::string name, std::string icon, const Place& place);
/// Round and red, with a cross.
ButtonParts CloseButton(Object& parent, const Place& place);
/// Text alone, 300 x 60 unless the place has a size.
ButtonParts LinkButton(Object& parent, std::string name, std::string text, const Place& place,
                       Color color = palette::kLink);
/// No look of its own; what is put on its face gives way a little when pressed.
ButtonParts PlainButton(Object& parent, std::string name, const Place& place);

struct BadgeParts {
  Object& object;
  RectTransform& rect;
  Text* count = nullptr;
};

inline const Place kBadgeCorner = TopRight({-8, -6});

BadgeParts CountBadge(Object& parent, std::string name, const Place& place = kBadgeCorner);
/// Says that a video is to be watched.
BadgeParts VideoBadge(Object& parent, std::string name, const Place& place = kBadgeCorner);

}  // namespace pellow::templates
