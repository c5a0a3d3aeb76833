#include "database/dao.h"

#include <set>
#include <utility>

#include "database/base_model.h"
#include "database/query_builder.h"
#include "database/schema/master_file.h"
#include "database/sqlite_helper.h"

namespace pellow::Shared::Database {
namespace {

constexpr int kOk = SQLiteHelper::Define::Ok;

/// The player tables whose cache is ahead of the file, and those that the running save has written
/// whole, which are ahead again if it is not committed.
struct Unsaved {
  std::set<const TableDAO*> owed, pending;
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
  if (!KeepsProgress()) return sql.Transaction([&] { return Store(records); });

  Unsaved& unsaved = UnsavedTables();
  sql.AfterSave([&unsaved](bool committed) {
    if (!committed) unsaved.owed.merge(unsaved.pending);
    unsaved.pending.clear();
  });
  bool isStored = false;
  const bool kept = sql.SaveTogether([&] {
    // Pending from the start: should a store throw, none of them is forgotten.
    std::set<const TableDAO*> behind = std::exchange(unsaved.owed, {});
    unsaved.pending.insert(behind.begin(), behind.end());
    unsaved.pending.insert(this);
    const bool isBehind = behind.erase(this) > 0;
    for (const TableDAO* table : behind) table->StoreApart(table->CachedRecords());
    isStored = StoreApart(isBehind ? CachedRecords() : records);
  });
  return kept && isStored;
}

bool TableDAO::StoreApart(const Records& records) const {
  const bool isStored = SQLiteHelper::I()->Apart([&] { return Store(records); });
  if (!isStored) UnsavedTables().owed.insert(this);
  return isStored;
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
