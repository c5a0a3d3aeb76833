// From the solved board to the next stage.
#include "engine/core/scenes.h"
#include "foundation/audio_manager.h"
#include "foundation/globals.h"
#include "ingame/in_game_presenter.h"
#include "integration/vibrate_manager.h"
#include "puzzle/view/nut_parameter.h"

namespace pellow {

Task<> InGamePresenter::ClearAsync() {
  co_await PlayClearEffect();
  co_await Seconds(2);
  co_await Scenes::Load(GlobalSceneName::InGame);
}

Task<> InGamePresenter::PlayClearEffect() {
  co_await Seconds(Tuning().DisplayGameClearDelay);
  _sortPuzzlePresenter->OpenAllHiddenPieces();
  _view->ActivateConfettis();
  QXVibrateManager::I()->PlayHaptic(HapticTimingType::OnStageClear);
  QXAudioManager::I()->PlayClearLevelSe();
}

}  // namespace pellow
