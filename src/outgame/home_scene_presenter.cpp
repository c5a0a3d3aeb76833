#include "outgame/home_scene_presenter.h"

#include "foundation/popup_manager.h"
#include "services/player_service.h"

namespace pellow {

void HomeScenePresenter::OnCreate() { QXPopupManager::I()->HideLoading(); }

void HomeScenePresenter::OnStart() {
  Init();
  // Every start from this screen plays the normal stage.
  PlayerService::I()->SetSpecialLevelFlag(false);
}

}  // namespace pellow
