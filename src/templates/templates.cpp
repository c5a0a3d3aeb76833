#include "templates/templates.h"

#include "engine/core/scenes.h"
#include "foundation/globals.h"
#include "templates/art/art.h"
#include "templates/board/board.h"
#include "templates/ingame/in_game_scene.h"
#include "templates/outgame/outgame.h"
#include "templates/platform/platform_screens.h"
#include "templates/popups/popups.h"
#include "templates/sounds/sounds.h"

namespace pellow::templates {

void RegisterAll(const TemplateOptions& options) {
  RegisterArt();
  RegisterSounds();
  RegisterBoard();
  RegisterPlatformScreens();
  RegisterInGame(options);
  RegisterPopupLayer();
  RegisterStageDialogs();
  RegisterResultPopups();
  RegisterSettingsDialogs();

  Scenes::Register(GlobalSceneName::Loading, BuildLoadingScene);
  Scenes::Register(GlobalSceneName::Home, BuildHomeScene);
  Scenes::Register(GlobalSceneName::Skin, BuildSkinScene);
}

}  // namespace pellow::templates
