#include "database/dao.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "database/base_model.h"
#include "database/query_builder.h"
#include "database/schema/master_file.h"
#include "database/sqlite_helper.h"

namespace pellow::Shared::Database {
namespace {

constexpr int kOk = SQLiteHelper::Define::Ok;

using Tables = std::set<const TableDAO*>;

/// The player tables whose cache is ahead of the file, in groups that never share a table: each is
/// owed whole, as what one or more failed saves left unsaved.
struct Unsaved {
  std::vector<Tables> owed;
  /// What the running save writes, group by group as each is owed again should it not be
  /// committed. The first is the save's own unit of play.
  std::vector<Tables> pending;
  bool isJoined = false;  ///< Whether the running save has tried the owed groups again.

  /// Keeps the groups apart: one that shares a table with `group` becomes part of it.
  void Owe(Tables group) {
    if (group.empty()) return;
    std::erase_if(owed, [&](const Tables& other) {
      if (std::ranges::none_of(other, [&](const TableDAO* table) { return group.contains(table); }))
        return false;
      group.insert(other.begin(), other.end());
      return true;
    });
    owed.push_back(std::move(group));
  }

  /// Takes the group that `table` is owed in off the list; empty when it is not owed.
  Tables Take(const TableDAO* table) {
    const auto group =
        std::ranges::find_if(owed, [&](const Tables& g) { return g.contains(table); });
    if (group == owed.end()) return {};
    Tables taken = std::move(*group);
    owed.erase(group);
    return taken;
  }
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

  bool isStored = false;
  const bool kept = sql.SaveTogether([&] {
    Unsaved& unsaved = UnsavedTables();
    Tables behind = unsaved.Take(this);
    JoinSave();
    const bool isBehind = behind.erase(this) > 0;
    const Records& asked = isBehind ? CachedRecords() : records;
    if (IsBookkeeping()) {
      unsaved.pending.push_back({this});
      isStored = sql.SaveBookkeeping(TableName(), [&] { return Store(asked); });
      if (!isStored) unsaved.Owe({this});
      return;
    }
    // Pending before it is written: should a store throw, none of the group is forgotten. Its other
    // tables go with this unit, since this table's cache holds what they left unsaved.
    Tables& unit = unsaved.pending.front();
    unit.insert(this);
    unit.insert(behind.begin(), behind.end());
    isStored = sql.Transaction([&] { return StoreWhole(behind) && Store(asked); });
  });
  return kept && isStored;
}

void TableDAO::JoinSave() {
  Unsaved& unsaved = UnsavedTables();
  if (std::exchange(unsaved.isJoined, true)) return;
  SQLiteHelper& sql = *SQLiteHelper::I();
  sql.AfterSave([&unsaved](bool committed) {
    if (!committed) {
      for (Tables& group : unsaved.pending) unsaved.Owe(std::move(group));
    }
    unsaved.pending.clear();
    unsaved.isJoined = false;
  });
  unsaved.pending.emplace_back();
  // Each group is made good whole or stays owed whole; none holds up the others or this save.
  for (Tables& group : std::exchange(unsaved.owed, {})) unsaved.pending.push_back(std::move(group));
  for (size_t i = 1; i < unsaved.pending.size(); ++i) {
    if (!StoreAgain(unsaved.pending[i])) unsaved.Owe(unsaved.pending[i]);
  }
}

bool TableDAO::StoreAgain(const Tables& group) {
  SQLiteHelper& sql = *SQLiteHelper::I();
  const auto store = [&] { return StoreWhole(group); };
  // Bookkeeping is owed alone, so one table tells what the whole group is.
  const TableDAO& first = **group.begin();
  return first.IsBookkeeping() ? sql.SaveBookkeeping(first.TableName(), store)
                               : sql.SaveMayFailAlone(store);
}

bool TableDAO::StoreWhole(const Tables& tables) {
  return std::ranges::all_of(
      tables, [](const TableDAO* table) { return table->Store(table->CachedRecords()); });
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
