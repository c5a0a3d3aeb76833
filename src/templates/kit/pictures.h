// Sprites, and the flat shapes that larger pieces are made of.
#pragma once

#include <string>

#include "engine/ui/image.h"
#include "templates/kit/place.h"

namespace pellow::templates {

/// The file of that name in content/sprites. Icons are white, to be tinted; art has its colours.
/// One that is missing is reported and shows nothing.
SpritePtr SpriteNamed(const std::string& name);

/// Keeps the proportions of the sprite, which may be set later.
Image& Picture(Object& parent, std::string name, SpritePtr sprite, const Place& place);
/// A picture of a named sprite; the object is called as the sprite is.
Image& Icon(Object& parent, const std::string& sprite, const Place& place, Color tint = kWhite);

/// A rectangle with rounded corners; too large a radius gives a pill or a disc.
Image& Box(Object& parent, std::string name, Color color, float radius,
           const Place& place = Stretch());
Image& Outline(Object& parent, std::string name, Color color, float radius, float thickness,
               const Place& place = Stretch());
/// A shadow or a glow for a box of that radius and place: it fades out across the box's edge.
Image& Haze(Object& parent, std::string name, Color color, float radius, float blur,
            Place place = Stretch());

}  // namespace pellow::templates
