// The pieces that every screen is built from, so that a builder reads like a layout:
//
//   Object& hud = ScreenCanvas(scene, "Hud", Order::Hud);
//   view.HomeButton = IconButton(hud, "Home", "home", kLeftCorner).button;
//   Object& card = Card(hud, "Gift", Center({0, 150}, {540, 150}));
//   view._title = Label(card, "Title", "New skin", kHeading, TopBand(-44, 48, 30));
//
// Each piece takes its parent, its name and its place, adds one child, and returns what a builder
// needs to wire it. Lengths are canvas units: the screen is 640 x 1136, and y runs up.
#pragma once

#include "templates/kit/buttons.h"
#include "templates/kit/inputs.h"
#include "templates/kit/labels.h"
#include "templates/kit/manners.h"
#include "templates/kit/palette.h"
#include "templates/kit/panels.h"
#include "templates/kit/pictures.h"
#include "templates/kit/place.h"
#include "templates/kit/screens.h"
