// The real game cannot be asked where its buttons are. Its headless twin, on the same screen, can.
#pragma once

#include "engine/core/scenes.h"
#include "engine/ui/rect_transform.h"
#include "foundation/globals.h"
#include "real/computer.h"
#include "support/game.h"

namespace pellow::test {

/// A point of a button that shows the colour of its face and none of its label, once it is at rest.
inline Vec2 FaceOf(Game& twin, std::string_view button) {
  twin.StepUntil([&] { return twin.CanPress(button); });
  twin.StepSeconds(3);
  const Rect area = twin.Find(button).Get<RectTransform>().ScreenRect();
  return area.Center() - Vec2(area.Size().x * 0.4f, 0);
}

inline Vec2 FaceOfPlayButton(Game& twin) {
  Scenes::Load(GlobalSceneName::Home);
  return FaceOf(twin, "Play");
}

/// The main button of every screen is green, and nothing is that lies behind one.
inline bool ShowsMainButton(const Computer& computer, Vec2 face) {
  const glm::ivec3 color = computer.desktop.ColorAt(face);
  return color.g > 160 && color.g > color.r + 40 && color.g > color.b + 80;
}

}  // namespace pellow::test
