// The application's life cycle: the start-up settings, the master data, the services' caches, and
// what happens on a pause and a return. The "Loading" scene brings it; it then stays for good.
//
//   fresh --InitSetting()--> set up --LoadMasterDataAsync()--> ready --Reboot()--> set up
#pragma once

#include <functional>

#include "engine/flow/task.h"
#include "foundation/singleton.h"

namespace pellow {

namespace Shared::Database {
class DBModel;
}
class QXAudioManager;

class QXGameManager : public QXSingletonBehaviour<QXGameManager> {
 public:
  /// Sets the engine up, opens the database and loads the profile.
  Task<> InitSetting();

  /// Waits for the remote configurations, loads the master data and fills the caches. Does nothing
  /// unless the manager is set up and not yet ready. After `failedCB` it never finishes.
  Task<> LoadMasterDataAsync(std::function<void()> onLoadVersion, std::function<void()> failedCB);

  /// Refreshes the services' caches, once for each start or reboot.
  void CasheData();

  /// Makes the next pass through the "Loading" scene load the master data again.
  void Reboot();

  /// The engine follows it from the moment the caches are filled.
  float TimeScale() const { return _timeScale; }
  void SetTimeScale(float timeScale);

  bool HasMasterCashe = false;
  bool IsReboot = false;
  bool IsInMaintenance = false;  ///< Keeps the offline popup away on a return.
  bool IsInitialized = false;    ///< Pauses and returns count from here on.
  bool IsInGamePause = false;

 private:
  void OnCreate() override;
  void OnPause(bool pauseStatus) override;
  /// Tells the player once a session that a save has failed; the later failures only retry.
  void OnSaveFailed(bool isDiskFull);
  /// Once no popup is open and no stage's result is playing, which would cover the warning.
  Task<> TellOfFailedSave(bool isDiskFull);
  Task<> OnResume();

  float _timeScale = 1;
  bool isSetting = false;
  bool _hasToldOfFailedSave = false;
  bool _isTellingOfFailedSave = false;  ///< A warning waits for the screen to be free.
};

namespace GM {
inline Ref<QXGameManager> I() { return QXGameManager::Instance(); }
}  // namespace GM

namespace GD {
Shared::Database::DBModel* M();
}  // namespace GD

namespace GAM {
/// The audio manager, made from its template when no scene holds one.
Ref<QXAudioManager> I();
}  // namespace GAM

}  // namespace pellow
