#include "database/dao.h"

#include <algorithm>
#include <set>

#include "database/base_model.h"
#include "database/query_builder.h"
#include "database/schema/master_file.h"
#include "database/sqlite_helper.h"

namespace pellow::Shared::Database {
namespace {

constexpr int kOk = SQLiteHelper::Define::Ok;

/// The player tables whose cache is ahead of the file, and those of them that the running save is
/// writing again.
struct Unsaved {
  std::set<const TableDAO*> tables, inFlight;
};
Unsaved& UnsavedTables() {
  static Unsaved unsaved;
  return unsaved;
}

}  // namespace

TableDAO::TableDAO(BaseModel& model, TableSchema schema) : _schema(schema) {
  SetAllColumn();
  model._tables.push_back(this);
}

bool TableDAO::Init() {
  return SQLiteHelper::I()->CreateTable(TableName(), _attrList, _nameList, _defaultList) == kOk;
}

void TableDAO::Record2Cache() {
  const DataTable table = SQLiteHelper::I()->GetAllData(TableName());
  if (table.Failed) SQLiteHelper::I()->RefuseStart("has an unreadable table " + TableName());
  CacheRows(table.Rows);
}

std::vector<DataRow> TableDAO::CachedRows() const {
  std::vector<DataRow> rows;
  for (const BaseDTO* record : CachedRecords()) rows.push_back(RowOf(_schema, *record));
  return rows;
}

bool TableDAO::SaveAll() { return Write(CachedRecords()); }

bool TableDAO::Write(const Records& records) const {
  SQLiteHelper& sql = *SQLiteHelper::I();
  Unsaved& unsaved = UnsavedTables();
  sql.AfterSave([this, &unsaved](bool kept) {
    if (kept) {
      unsaved.inFlight.clear();
      return;
    }
    unsaved.tables.merge(unsaved.inFlight);
    if (KeepsProgress()) unsaved.tables.insert(this);
  });
  return sql.Transaction([&] {
    const std::set<const TableDAO*> behind = std::exchange(unsaved.tables, {});
    unsaved.inFlight.insert(behind.begin(), behind.end());
    const auto storeAll = [](const TableDAO* table) {
      return table->Store(table->CachedRecords());
    };
    return std::ranges::all_of(behind, storeAll) && Store(records);
  });
}

bool TableDAO::Store(const Records& records) const {
  SQLiteHelper& sql = *SQLiteHelper::I();
  const std::string name = TableName();
  return sql.CreateTable(name, _attrList, _nameList, _defaultList) == kOk &&
         (records.empty() || sql.InsertData(name, _attrList, _nameList,
                                            QueryBuilder::CreateDataList(_schema, records)) == kOk);
}

bool TableDAO::Rewrite() const {
  SQLiteHelper& sql = *SQLiteHelper::I();
  return sql.Transaction([&] {
    const bool isGone = sql.IsExistTable(TableName()) == SQLiteHelper::TableState::NOT_EXIST_TABLE;
    return (isGone || sql.DropTable(TableName())) && Write(CachedRecords());
  });
}

bool TableDAO::Seed() const { return SQLiteHelper::I()->InsertInitData(TableName()) == kOk; }

void TableDAO::CacheTableOf(const nlohmann::json& master) {
  if (const auto rows = MasterFile::ReadTable(master, _schema)) CacheRows(*rows);
}

void TableDAO::SetAllColumn() {
  for (const Column& column : _schema.columns) {
    SetColumn(column.name, column.Attribute(), column.sqlDefault);
  }
}

void TableDAO::SetColumn(std::string_view name, std::string_view attr,
                         std::string_view defaultVal) {
  _nameList.emplace_back(name);
  _attrList.emplace_back(attr);
  _defaultList.emplace_back(defaultVal);
}

}  // namespace pellow::Shared::Database
