// The developer's flags. They outlast the process and a wipe of the player's data, and nothing
// outside the developer menu reads them.
#pragma once

#include <cstdint>
#include <string>

namespace pellow::DebugMenu::DebugService {

bool IsMasterEveryTimeUpdate();
void SetIsMasterEveryTimeUpdate(bool isOn);

bool IsForceUpdateMaster();
void SetIsForceUpdateMaster(bool isOn);

std::string MasterEnv();
void SetMasterEnv(const std::string& env);

/// The offset is in seconds. It is only stored: no clock of the game applies it.
bool IsManualDateTime();
int64_t GetManualDiffTime();
void SetManualDateTime(bool isManual, int64_t manualDiffTIme);

}  // namespace pellow::DebugMenu::DebugService
