/*
 * Keeps the developer's flags under fixed keys in two stores: the master-data switches and
 * environment in the stored settings, the manual-time pair in the save-file store. Nothing is held
 * here between calls, so each getter goes back to its store.
 */
#include "debug/debug_service.h"

#include "database/save_file_utility.h"
#include "engine/io/save_file.h"
#include "engine/io/stored_settings.h"
#include "foundation/globals.h"

namespace pellow::DebugMenu::DebugService {
namespace {

// In the stored settings.
constexpr char kEveryTimeUpdate[] = "IsMasterEveryTimeUpdate";
constexpr char kForceUpdate[] = "IsForceUpdateMaster";
constexpr char kMasterEnv[] = "MasterEnv";

// In the save-file store.
constexpr char kIsManual[] = "isManualDateTime";
constexpr char kManualDiff[] = "manualDiffTime";

}  // namespace

// Counts as on until something is stored, because the fallback is 1; after that, a number other
// than 1 reads as off.
bool IsMasterEveryTimeUpdate() { return StoredSettings::GetInt(kEveryTimeUpdate, 1) == 1; }
void SetIsMasterEveryTimeUpdate(bool isOn) { StoredSettings::SetInt(kEveryTimeUpdate, isOn); }

bool IsForceUpdateMaster() { return StoredSettings::GetInt(kForceUpdate) == 1; }
void SetIsForceUpdateMaster(bool isOn) { StoredSettings::SetInt(kForceUpdate, isOn); }

std::string MasterEnv() { return StoredSettings::GetString(kMasterEnv, GlobalMasterEnv::Dev); }
void SetMasterEnv(const std::string& env) { StoredSettings::SetString(kMasterEnv, env); }

bool IsManualDateTime() { return SaveFileUtility::Get(kIsManual, false); }
// An offset that was never saved reads as 0.
int64_t GetManualDiffTime() { return SaveFile::Load<int64_t>(kManualDiff).value_or(0); }

// The offset is written also when `isManual` is false, so switching off does not reset it by
// itself.
void SetManualDateTime(bool isManual, int64_t manualDiffTIme) {
  SaveFile::Save(kIsManual, isManual);
  SaveFile::Save(kManualDiff, manualDiffTIme);
}

}  // namespace pellow::DebugMenu::DebugService
