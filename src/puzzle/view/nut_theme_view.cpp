/*
 * Shows or hides the theme object and dresses its floor; without skin materials the floor keeps
 * the material it has.
 */
#include "puzzle/view/nut_theme_view.h"

namespace pellow::Rozev::SortPuzzle {

void NutThemeView::SetupThemeSkin(const ThemeSkinMaterials* themeSkinMaterials,
                                  bool isShadowStagePosition) {
  GetObject().SetActive(true);
  // In the shadow position both rotations stay as they are.
  if (!isShadowStagePosition) {
    GetObject().SetRotation(kNoRotation);
    _floor->SetRotation(Euler(-90, 0, 0));
  }
  if (themeSkinMaterials) Dress(_floor, themeSkinMaterials->FloorMaterial());
}

void NutThemeView::HideTheme() { GetObject().SetActive(false); }

}  // namespace pellow::Rozev::SortPuzzle
