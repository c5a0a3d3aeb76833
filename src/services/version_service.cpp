/*
 * Compares the installed version with the one the profile remembers and with the version master,
 * to tell whether the game master must be downloaded or the application replaced. Each answer is
 * worked out from the tables and the profile at the call, and no state is kept here.
 * RefreshAppVersion ends the difference that IsAppVersionUp reports.
 */
#include "services/version_service.h"

#include <stdexcept>

#include "database/db_model.h"
#include "foundation/app_version.h"
#include "foundation/globals.h"
#include "foundation/qx_util.h"
#include "services/player_service.h"

namespace pellow {
namespace {

const VersionInfoDTO& VersionInfo() { return OnlyRow(DBModel::I()->Version.VersionInfo); }

auto& Profile() { return DBModel::I()->Player.PlayerInfo; }

}  // namespace

std::string VersionService::GetAppVersion() const { return QXAppVersion::GetAppVersion(); }

bool VersionService::IsAppVersionUp() const {
  return GetAppVersion() != OnlyRow(Profile()).OldAppVersion;
}

void VersionService::RefreshAppVersion() {
  // Without this a repeated call would set EnableReview again and save for nothing; after the
  // first, both versions are equal.
  if (!IsAppVersionUp()) return;
  PlayerInfoDTO& info = OnlyRow(Profile());
  info.OldAppVersion = GetAppVersion();
  info.EnableReview = true;
  Profile().SaveAll();
}

void VersionService::SetupFirstAppVersion() { PlayerService::I()->SetFirstAppVersion(); }

RowPtr<ReleasedMasterDTO> VersionService::GetReleasedMasterEntity() const {
  const auto& releases = DBModel::I()->Version.ReleasedMaster;
  // An empty table has no last row, and back() below would be undefined.
  if (releases.Values().empty()) throw std::logic_error("released_master has not been loaded");
  const auto installed = FindRow(releases, &ReleasedMasterDTO::AppVersion, GetAppVersion());
  // Last means last in table order; version numbers are not compared.
  return installed ? installed : releases.Values().back();
}

int VersionService::GetGameMasterVersion() const {
  return GetReleasedMasterEntity()->AndroidMasterVersion;
}

bool VersionService::IsLocalGameMasterVersionOld() const {
  return PlayerService::I()->GameVersion() < GetGameMasterVersion();
}

bool VersionService::ShouldUpdateGameMaster() const {
  return IsAppVersionUp() || VersionInfo().EveryTimeUpdate == 1 || IsLocalGameMasterVersionOld();
}

bool VersionService::IsForceUpdateAppVersion() const {
  return !QXUtil::IsUnlockTargetAppVer(VersionInfo().MinVersionAndroid, GetAppVersion());
}

std::string VersionService::ForceUpdateLink() const { return VersionInfo().ForceUpdateLinkAndroid; }

std::string VersionService::GetDisplayMasterEnv() const {
  const std::string env = PlayerService::I()->MasterEnv();
  if (env.find(GlobalMasterEnv::Prd) != std::string::npos) return "";
  // "test" was found, so env has at least four characters and size() - 1 cannot wrap: "testb"
  // gives "b".
  return env.find("test") == std::string::npos ? env : env.substr(env.size() - 1);
}

}  // namespace pellow
