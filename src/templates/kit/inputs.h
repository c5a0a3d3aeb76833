// The controls other than buttons, dressed to stand on paper.
#pragma once

#include <string>

#include "engine/ui/paged_scroller.h"
#include "engine/ui/scroll_area.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "templates/kit/place.h"

namespace pellow::templates {

/// 104 x 56 unless the place has a size.
Toggle& Switch(Object& parent, std::string name, const Place& place);
Slider& SliderBar(Object& parent, std::string name, float min, float max, const Place& place);
TextField& InputBox(Object& parent, std::string name, const Place& place);

struct ListParts {
  ScrollArea& area;
  Object& content;  ///< Its children are stacked from the top; give each a Band(0, height).
};

ListParts ScrollList(Object& parent, std::string name, float spacing, const Place& place);

/// A dot for each page of `scroller`, when it has several.
Object& PageDots(Object& parent, PagedScroller& scroller, const Place& place);

}  // namespace pellow::templates
