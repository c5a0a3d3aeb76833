/*
 * Registers the asset builders by area and then the scenes, so that the game can load them by
 * path. The options decide whether the developer lists are registered and whether the home and
 * skin scenes get the developer tools.
 */
#include "templates/templates.h"

#include "engine/core/scenes.h"
#include "foundation/globals.h"
#include "templates/art/art.h"
#include "templates/board/board.h"
#include "templates/debug/developer_tools.h"
#include "templates/debug/roulette_scene.h"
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
  if (options.developerTools) RegisterDeveloperLists();

  // Wraps a builder so that the tools are added once the scene stands. Both lambdas capture by
  // value, since the inner one runs after this function has returned.
  const auto withTools = [options](Builder build) {
    return [=](Object& scene) {
      build(scene);
      if (options.developerTools) AddDeveloperTools(scene);
    };
  };
  Scenes::Register(GlobalSceneName::Loading, BuildLoadingScene);
  Scenes::Register(GlobalSceneName::Home, withTools(BuildHomeScene));
  Scenes::Register(GlobalSceneName::Skin, withTools(BuildSkinScene));
  Scenes::Register(kRouletteScene, BuildRouletteScene);
}

}  // namespace pellow::templates
