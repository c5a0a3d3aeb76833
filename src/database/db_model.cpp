#include "database/db_model.h"

#include "database/master_url.h"
#include "database/save_file_utility.h"
#include "database/schema/master_file.h"
#include "database/sqlite_helper.h"
#include "engine/core/errors.h"
#include "engine/core/format.h"
#include "engine/host/app.h"
#include "engine/io/files.h"
#include "services/player_service.h"
#include "services/version_service.h"

namespace pellow::Shared::Database {

DBModel::DBModel() = default;
DBModel::~DBModel() = default;

Task<> DBModel::Init() {
  if (IsInitialize) co_return;
  const std::optional<std::string> earlierKeys = ReadFile(SaveFileUtility::DataPath());
  co_await CopyDataFile();

  // The whole file is checked before the first write, so that a damaged one stays as it is.
  if (!SQLiteHelper::I()->IsSound()) {
    // The earlier copy may hold the only key that does open it.
    if (earlierKeys) ReplaceFile(SaveFileUtility::DataPath(), *earlierKeys, FileAccess::Owner);
    SQLiteHelper::I()->RefuseStart("is damaged, or the key does not open it");
  }
  Player.Init();
  Player.CacheFromDB();
  IsInitialize = true;
}

Task<> DBModel::CopyDataFile() {
  const std::filesystem::path packaged = App::Current().PackageDir() / "assets/Data/Data.bytes";
  const std::filesystem::path copy = SaveFileUtility::DataPath();
  const std::optional<std::string> store = ReadFile(packaged);
  if (!store) throw StartError("the package lacks its key store " + packaged.string());

  // A copy that is already right is left alone, which lets the game start on a full disk.
  if (ReadFile(copy) != store && !ReplaceFile(copy, *store, FileAccess::Owner)) {
    throw StartError("the key store " + copy.string() + " cannot be written");
  }
  co_return;
}

Task<> DBModel::Reset(Action<> callback) {
  IsInitialize = false;
  IsCompleteLoadMasterData = false;
  co_await Init();
  callback();
}

Task<> DBModel::LoadMasterData(Action<> onLoadVersion, Action<> onFailed) {
  const std::string env = PlayerService::I()->SetMasterEnv();
  if (!MasterFile::IsPlainSegment(env)) {
    onFailed();
    co_await Forever();
  }
  co_await Version.Download(GetMasterDownloadUrl(env, MasterType::Version), onFailed);
  onLoadVersion();

  VersionService& versions = *VersionService::I();
  bool isDue = versions.ShouldUpdateGameMaster();
  if (!isDue && !Game.TryCacheFromDB()) {
    // A stored table is gone, damaged or unplayable. Version 0 fetches the master again, now or at
    // a later start when this download fails; the player's tables are left as they are.
    PlayerService::I()->SetGameVersion(0);
    isDue = true;
  }
  if (isDue) {
    const bool stored =
        co_await Game.Download(GetMasterDownloadUrl(env, MasterType::Game), onFailed);
    // This run plays from the caches either way; version 0 makes the next one download again.
    PlayerService::I()->SetGameVersion(stored ? versions.GetGameMasterVersion() : 0);
  }
  versions.RefreshAppVersion();
  versions.SetupFirstAppVersion();
  IsCompleteLoadMasterData = true;
}

std::string DBModel::GetMasterDownloadUrl(const std::string& env, MasterType type) const {
  if (!MasterFile::IsPlainSegment(env)) return "";
  const std::string root = URL::CLOUD_FRONT_ROOT();
  const std::string_view name = MasterTypeName(type);
  if (type == MasterType::Version) return root + Format(URL::VERSION_MASTER_URL, env, name);
  if (!MasterFile::HasReleases(env)) return root + Format(URL::AB_TEST_URL, env, name);

  const std::string release = VersionService::I()->GetReleasedMasterEntity()->AppVersion;
  return root + Format(URL::GAME_MASTER_URL, env, release, name);
}

bool DBModel::LoadFromDBIfPossible() {
  Version.CacheFromDB();
  Game.CacheFromDB();
  return Version.VersionInfo.Value() && Version.ReleasedMaster.Value();
}

}  // namespace pellow::Shared::Database
