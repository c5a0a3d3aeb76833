#include "publisher/checks.h"

#include <set>

#include "database/schema/master_file.h"
#include "database/schema/master_rows.h"
#include "database/schema/master_rules.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"

namespace pellow::tools {
namespace {

using engine::Format;
using Rows = std::vector<SourceRow>;

Rows VisibleSkins(const MasterTables& tables) {
  Rows skins = tables["skin"].rows;
  std::erase_if(skins, [](const SourceRow& skin) { return skin.Int("is_visible") == 0; });
  return skins;
}

void CheckUnique(const Rows& rows, std::initializer_list<std::string_view> columns) {
  std::map<std::string, const SourceRow*> seen;
  for (const SourceRow& row : rows) {
    std::string key;
    for (const std::string_view column : columns) {
      key.append(key.empty() ? "" : " with ").append(column).append(" ").append(row.Text(column));
    }
    const auto [first, isNew] = seen.emplace(key, &row);
    if (!isNew) {
      row.Refuse(
          Format("{0} is already in {1}:{2}", key, first->second->file, first->second->line));
    }
  }
}

void CheckKeys(const MasterTables& tables) {
  for (const auto schemas : {VersionMasterSchemas(), GameMasterSchemas()}) {
    for (const TableSchema& schema : schemas) CheckUnique(tables[schema.name].rows, {"id"});
  }
  CheckUnique(tables["finger_tutorial"].rows, {"stage_id"});
  CheckUnique(VisibleSkins(tables), {"skin_id"});
  CheckUnique(tables["skin_piece"].rows, {"skin_id", "piece_id"});
}

void CheckReleases(const MasterTables& tables) {
  for (const TableSchema& schema : VersionMasterSchemas()) {
    const SourceTable& table = tables[schema.name];
    if (table.rows.empty()) throw BadTable(table.file, 1, "the table needs a row");
  }
  for (const SourceRow& release : tables["released_master"].rows) {
    if (!MasterFile::IsPlainSegment(release.Text("app_version"))) {
      release.Refuse("app_version cannot be part of a file name");
    }
    // The game holds version 0 to mean that it has to download.
    if (release.Int("android_master_version") < 1) {
      release.Refuse("android_master_version must be at least 1");
    }
  }
}

/// The game would count such a mission as never done.
void CheckCountTypes(const MasterTables& tables) {
  for (const SourceRow& mission : tables["daily_mission"].rows) {
    if (MasterRules::IsCountTypeName(mission.Text("count_type"))) continue;
    mission.Refuse(Format("count_type \"{0}\" is none of None, Daily, Total, Continue and Max",
                          mission.Text("count_type")));
  }
}

DataValue ValueOf(const Column& column, const std::string& cell) {
  if (column.Attribute() == AttrType::Text) return cell;
  // The game reads a REAL as a float, so the rules must see what it will see.
  if (column.Attribute() == AttrType::Real) {
    return static_cast<float>(engine::ParseNumber<double>(cell).value());
  }
  return engine::ParseNumber<int64_t>(cell).value();
}

/// The rules of the game, on the tables as the game will read them.
void CheckPlayable(const MasterTables& tables) {
  MasterRules::Tables rows;
  for (const TableSchema& schema : GameMasterSchemas()) {
    std::vector<DataRow>& table = rows[std::string(schema.name)];
    for (const SourceRow& source : tables[schema.name].rows) {
      DataRow& row = table.emplace_back();
      for (size_t i = 0; i < schema.columns.size(); ++i) {
        row[schema.columns[i].name] = ValueOf(schema.columns[i], source.cells[i]);
      }
    }
  }
  try {
    MasterRules::CheckGameMaster(rows);
  } catch (const UnplayableMaster& fault) {
    const SourceTable& table = tables[fault.table];
    if (!fault.row) throw BadTable(table.file, 1, fault.reason);
    table.rows.at(*fault.row).Refuse(fault.reason);
  }
}

}  // namespace

void Check(const MasterTables& tables) {
  CheckKeys(tables);
  CheckReleases(tables);
  CheckPlayable(tables);
  CheckCountTypes(tables);
}

}  // namespace pellow::tools
