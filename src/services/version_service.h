// What follows from the installed version, the version master and the profile: whether the game
// master has to be downloaded, and whether the application may still run. Process-wide.
#pragma once

#include <string>

#include "database/schema/master_rows.h"
#include "foundation/singleton.h"
#include "services/rows.h"

namespace pellow {

/// Whatever reads the version master throws until that has been loaded.
class VersionService : public Singleton<VersionService> {
 public:
  std::string GetAppVersion() const;

  /// Whether the installed version differs from that of the last start.
  bool IsAppVersionUp() const;

  /// Notes a new installed version, for which a review may be asked again.
  void RefreshAppVersion();
  void SetupFirstAppVersion();

  /// The release of the installed version, or the last one when it is not listed.
  RowPtr<ReleasedMasterDTO> GetReleasedMasterEntity() const;
  int GetGameMasterVersion() const;
  bool IsLocalGameMasterVersionOld() const;

  /// To be asked before RefreshAppVersion(), which hides that the application was updated.
  bool ShouldUpdateGameMaster() const;

  bool IsForceUpdateAppVersion() const;
  std::string ForceUpdateLink() const;

  /// "" in production, the group's letter in an A/B test, and otherwise the environment's name.
  std::string GetDisplayMasterEnv() const;
};

}  // namespace pellow
