// Whole screens, and the popups that open over them.
#pragma once

#include <string>

#include "engine/flow/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "templates/kit/place.h"

namespace pellow::templates {

/// The sort orders of the canvases. The background lies behind the scene.
enum class Order {
  Background = -10,
  Hud = 0,
  Tutorial = 10,
  Banner = 20,
  Fade = 30,
  ResultDimmer = 36,  ///< Apart from its popup, so that the confetti falls between the two.
  Confetti = 38,
  Popups = 40,
  Developer = 50,
  AdClip = 60,
};

/// How far below the top every screen has the middle of its title and of its corner buttons.
inline constexpr float kHeaderLine = 68;
/// How far below the top the header's title and corner buttons reach; no bolt stands higher.
inline constexpr float kHeaderBottom = kHeaderLine + 50;
inline const Place kLeftCorner = TopLeft({72, -kHeaderLine});
inline const Place kRightCorner = TopRight({-72, -kHeaderLine});

/// An object with a Canvas, on which 640 x 1136 fits whatever the shape of the screen.
Object& ScreenCanvas(Object& parent, std::string name, Order order);

/// Lets the scene come up out of the dark. It never stops the pointer.
void FadeIn(Object& scene);

/// Darkens all of its parent, and stops the pointer.
Image& Dimmer(Object& parent, float alpha = 0.78f);

struct PopupParts {
  Animator& animator;
  Image& dimmer;
  Object& body;  ///< Covers the screen; what is put on it pops up.
};

/// Makes `root` a popup: it fills its parent, and has the states "Show", its entry, and "Hide".
PopupParts PopupFrame(Object& root, float dimming = 0.78f);

struct DialogParts {
  Object& card;
  Text& title;
};

/// The card of a dialog, with its title on a plate across the top edge. Content begins 70 below
/// that edge; kCloseCorner is the place for a CloseButton.
DialogParts DialogCard(Object& body, std::string title, Vec2 size);

inline const Place kCloseCorner = TopRight({-18, -14});

}  // namespace pellow::templates
