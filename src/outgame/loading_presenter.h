// The start-up, from the first frame to the first scene of play. The "Loading" scene owns it.
//
// Once it has ended, the database is open, the caches are filled and every outside service has been
// started; later scenes rely on that. It stops for good, at a notice, after a failed download, for
// a forced update, or on data that the game cannot use.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/flow/task.h"
#include "foundation/prelude.h"

namespace engine {
class Text;
}

namespace pellow {

class QXAudioManager;
class QXVibrateManager;

class LoadingPresenter : public Component {
 public:
  /// Asks for the terms where the law wants that, and waits for the player's yes. The start-up does
  /// not call it.
  Task<> ShowConfirmationOfTermsPopup();

  // Wired by the template.
  Ref<QXAudioManager> _audioManager;
  Ref<QXVibrateManager> _hapticManager;
  Ref<Text> _versionText;

 private:
  void OnStart() override;

  Task<> StartOrExplain();
  Task<> LoadingAppAsync();
  Task<> StartOutsideServices();
  Task<> LoadMasterData();
  Task<> LoadNextSceneAsync();
  void SetMasterInfo(const std::string& appVersion, int gameMasterVersion,
                     const std::string& masterEnv);
  static void SetAttribution();
  void SetupFeedback();

  Task<> ShowNotificationRequestPopup();
  Task<> ShowOfflinePopup();
  Task<> ShowForceUpdateAppPopup();
  Task<> ShowGDPRConfigPopup();
};

}  // namespace pellow
