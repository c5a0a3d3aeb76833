// The arrangements of the puzzle's controls. They keep to the top 135 and the bottom 160 units of
// the canvas, which are the margins that the master data leaves free of the board.
#pragma once

#include <string>

#include "puzzle/view/sort_puzzle_root_view.h"

namespace pellow::templates {

/// What the screens of a scene have in common.
struct ScreenSetting {
  Object& hud;
  DirectionalLight& light;
  Image& background;
};

// The buttons go below `controls`, which the scene may hide without hiding the screen's messages.

/// Home and reset above the board, the boosters below it.
SortPuzzleRootView& HeaderScreen(std::string name, Object& controls, const ScreenSetting& setting);
/// Everything below the board.
SortPuzzleRootView& FooterScreen(std::string name, Object& controls, const ScreenSetting& setting);

}  // namespace pellow::templates
