#include "publisher/checks.h"

#include "database/schema/master_file.h"
#include "database/schema/master_rows.h"
#include "database/schema/master_rules.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "publisher/winnable.h"

namespace pellow::tools {
namespace {

using engine::Format;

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

DataValue ValueOf(const Column& column, const std::string& cell) {
  if (column.Attribute() == AttrType::Text) return cell;
  // The game reads a REAL as a float, so the rules must see what it will see.
  if (column.Attribute() == AttrType::Real) {
    return static_cast<float>(engine::ParseNumber<double>(cell).value());
  }
  return engine::ParseNumber<int64_t>(cell).value();
}

/// Every rule of the master data, on the tables as the game will read them, and the proof that
/// every stage can be won. Returns the seconds that the proof took.
double CheckRules(const MasterTables& tables) {
  MasterRules::Tables rows;
  for (const auto schemas : {VersionMasterSchemas(), GameMasterSchemas()}) {
    for (const TableSchema& schema : schemas) {
      std::vector<DataRow>& table = rows[std::string(schema.name)];
      for (const SourceRow& source : tables[schema.name].rows) {
        DataRow& row = table.emplace_back();
        for (size_t i = 0; i < schema.columns.size(); ++i) {
          row[schema.columns[i].name] = ValueOf(schema.columns[i], source.cells[i]);
        }
      }
    }
  }
  try {
    MasterRules::CheckPublishedMaster(rows);
    return ProveWinnable(rows);
  } catch (const UnplayableMaster& fault) {
    const SourceTable& table = tables[fault.table];
    if (!fault.row) throw BadTable(table.file, 1, fault.reason);
    if (fault.earlier) {
      const SourceRow& first = table.rows.at(*fault.earlier);
      table.rows.at(*fault.row)
          .Refuse(Format("{0} is already in {1}:{2}", fault.key, first.file, first.line));
    }
    table.rows.at(*fault.row).Refuse(fault.reason);
  }
}

}  // namespace

double Check(const MasterTables& tables) {
  CheckReleases(tables);
  return CheckRules(tables);
}

}  // namespace pellow::tools
