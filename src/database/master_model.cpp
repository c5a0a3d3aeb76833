#include "database/master_model.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "database/api_client.h"
#include "database/schema/master_rules.h"
#include "database/sqlite_helper.h"

namespace pellow::Shared::Database {

std::string_view MasterTypeName(MasterType type) {
  constexpr std::string_view kNames[] = {"none", "version", "game"};
  return kNames[static_cast<int>(type)];
}

Task<bool> MasterModel::Download(std::string url, Action<> onFailed) {
  bool isCached = false;
  const Action<const nlohmann::json&> onSuccess = [&](const nlohmann::json& master) {
    try {
      CacheFromJson(master);
      isCached = true;
    } catch (const UnreadableMaster&) {
      onFailed();
    }
  };
  API::MasterAPIClient client;
  co_await client.Get(url, onSuccess, onFailed);
  if (!isCached) co_await Forever();
  co_return SaveAllCache();
}

void MasterModel::CacheFromJson(const nlohmann::json& json) {
  // Every table is read and checked before the first is replaced: the last one may be the bad one.
  MasterRules::Tables read;
  for (const TableDAO* table : Tables()) {
    if (auto rows = MasterFile::ReadTable(json, table->Schema())) {
      read.emplace(table->TableName(), std::move(*rows));
    }
  }
  Check(read);
  for (TableDAO* table : Tables()) {
    if (const auto rows = read.find(table->TableName()); rows != read.end()) {
      table->CacheRows(rows->second);
    }
  }
}

bool MasterModel::SaveAllCache() {
  return SQLiteHelper::I()->Transaction(
      [this] { return std::ranges::all_of(Tables(), &TableDAO::SaveAll); });
}

VersionMasterModel::VersionMasterModel() : MasterModel(MasterType::Version) {}
VersionMasterModel::~VersionMasterModel() = default;

void VersionMasterModel::CacheFromJson(const nlohmann::json& json) {
  const auto requireRows = [&](const TableDAO& table) {
    auto rows = MasterFile::ReadTable(json, table.Schema());
    if (!rows || rows->empty()) throw UnreadableMaster(table.TableName() + " has no row");
    return std::move(*rows);
  };
  requireRows(VersionInfo);
  for (const DataRow& release : requireRows(ReleasedMaster)) {
    if (!MasterFile::IsPlainSegment(ReleasedMaster.Row2DTO(release)->AppVersion)) {
      throw UnreadableMaster("a released version is no plain path segment");
    }
  }
  MasterModel::CacheFromJson(json);
}

GameMasterModel::GameMasterModel() : MasterModel(MasterType::Game) {}
GameMasterModel::~GameMasterModel() = default;

bool GameMasterModel::TryCacheFromDB() {
  SQLiteHelper& sql = *SQLiteHelper::I();
  bool isWhole = true;
  const bool read = sql.Transaction([&] {
    for (TableDAO* table : Tables()) {
      const DataTable stored = sql.GetAllData(table->TableName());
      isWhole = isWhole && !stored.Failed &&
                sql.IsExistTable(table->TableName()) == SQLiteHelper::TableState::EXIST_TABLE;
      table->CacheRows(stored.Rows);
    }
    return true;
  });
  if (!read) sql.RefuseStart("cannot be read");
  // Rows that were stored by an older version, or changed since, are held to the rules of this one.
  const bool isPlayable = isWhole && [this] {
    try {
      Check({});
      return true;
    } catch (const UnplayableMaster&) {
      return false;
    }
  }();
  if (!isPlayable) {
    for (TableDAO* table : Tables()) table->CacheRows({});
  }
  return isPlayable;
}

void GameMasterModel::Check(const MasterRules::Tables& read) const {
  // A table that the file lacks keeps its cached rows, so those are what will be played.
  MasterRules::Tables whole;
  for (const TableDAO* table : Tables()) {
    const auto found = read.find(table->TableName());
    std::vector<DataRow>& rows = whole[table->TableName()];
    for (DataRow row : found != read.end() ? found->second : table->CachedRows()) {
      rows.push_back(MasterRules::Complete(table->Schema(), std::move(row)));
    }
  }
  MasterRules::CheckGameMaster(std::move(whole));
}

}  // namespace pellow::Shared::Database
