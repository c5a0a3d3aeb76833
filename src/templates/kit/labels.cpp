/*
 * Defines the shared text styles and the methods that adjust them, and builds a text object from a
 * style. Each adjustment returns a changed copy, so a chain of them leaves the shared constants
 * untouched.
 */
#include "templates/kit/labels.h"

namespace pellow::templates {
namespace {

constexpr LabelStyle Bright(float size) {
  return {kWhite,
          {.size = size,
           .weight = FontWeight::Black,
           .lineHeight = 1.1f,
           .shadowOffset = {0, -size / 18},
           .shadowColor = palette::kNight.WithAlpha(0.34f)}};
}

}  // namespace

// constinit makes the compiler insist on constant values, so globals in other files can be built
// from these styles whatever the order of initialisation.
constinit const LabelStyle kDisplay = Bright(76);
constinit const LabelStyle kTitle = Bright(52);
constinit const LabelStyle kCaption = Bright(28);

constinit const LabelStyle kHeading{palette::kInk, {.size = 34, .weight = FontWeight::Black}};
constinit const LabelStyle kBody{palette::kInk, {.size = 28, .wraps = true, .lineHeight = 1.3f}};
constinit const LabelStyle kNote{palette::kMuted, {.size = 22}};

LabelStyle LabelStyle::Sized(float size) const {
  LabelStyle style = *this;
  style.text.size = size;
  // Divides by the original's size, as `style` already holds the new one: going from 28 to 56
  // doubles the shadow's offset. An outline keeps its width.
  style.text.shadowOffset *= size / text.size;
  return style;
}

// Changes the letters only; the shadow and the outline keep their colours.
LabelStyle LabelStyle::Colored(Color to) const { return {to, text}; }

LabelStyle LabelStyle::Flush(TextAlign align) const {
  LabelStyle style = *this;
  style.text.align = align;
  return style;
}

LabelStyle LabelStyle::Wrapped() const {
  LabelStyle style = *this;
  style.text.wraps = true;
  return style;
}

LabelStyle LabelStyle::Outlined(Color outline, float width) const {
  LabelStyle style = *this;
  style.text.outlineColor = outline;
  style.text.outlineWidth = width;
  return style;
}

Text& Label(Object& parent, std::string name, std::string text, const LabelStyle& style,
            const Place& place) {
  auto& label = Node(parent, std::move(name), place).Add<Text>(std::move(text), style.text);
  label.SetColor(style.color);
  return label;
}

}  // namespace pellow::templates
