// The floor of the player's theme, which a layout holds.
#pragma once

#include "engine/core/object.h"
#include "puzzle/view/skin_materials.h"

namespace pellow::Rozev::SortPuzzle {

class NutThemeView : public Component {
 public:
  /// The floor of a shadow layout lies as it was authored; any other stands up behind the board.
  void SetupThemeSkin(const ThemeSkinMaterials* themeSkinMaterials, bool isShadowStagePosition);
  void HideTheme();

  // Wired by the template.
  Ref<Object> _floor;
};

}  // namespace pellow::Rozev::SortPuzzle
