#include "database/master_model.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "database/api_client.h"
#include "database/schema/master_file.h"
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
  // Every table is read before the first is replaced: the last one may be the unreadable one.
  std::vector<std::pair<TableDAO*, std::vector<DataRow>>> read;
  for (TableDAO* table : Tables()) {
    auto rows = MasterFile::ReadTable(json, table->Schema());
    if (rows) read.emplace_back(table, std::move(*rows));
  }
  for (const auto& [table, rows] : read) table->CacheRows(rows);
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

}  // namespace pellow::Shared::Database
