// A table in memory: a cache of row records, and the way to write them back. Its model owns it.
//
// Records are shared between the cache and its readers. Change one in place and Save() it:
//
//   auto& boosters = DBModel::I()->Player.PlayerBooster;
//   auto booster = std::make_shared<PlayerBoosterDTO>();
//   booster->Id = boosters.CreateIndex();
//   boosters.Add(booster);
//   boosters.Save(booster);
//
// What one save of the player tables writes is a unit: what the player did (what a win earns, a new
// day of the missions, a reward), and it is stored whole or not at all.
// SQLiteHelper::SaveTogether() makes a save of several writes, and only a unit of play is made so;
// every other write (a setting, a pause) is a save of its own table. A save that fails leaves the
// caches of its tables ahead of the file, and they are owed as one group. A later save that writes
// one of them writes the whole group again with it, in its own unit, since that cache holds what
// the group left unsaved; any other save of a player table tries each owed group again, apart. So a
// table that cannot be written holds up the units that share a table with what it left owed, and no
// other. Bookkeeping (BookkeepingDAO) is never part of a unit: its write may fail alone, is owed
// alone, and its failure goes to the developer's error sink, not to the player, who loses nothing
// by it.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <vector>

#include "database/schema/data_table.h"

namespace pellow::Shared::Database {

class BaseModel;

/// All of a table that does not depend on the type of its records.
class TableDAO {
 public:
  /// Joins `model`, behind the tables that are already there.
  TableDAO(BaseModel& model, TableSchema schema);
  virtual ~TableDAO() = default;
  TableDAO(const TableDAO&) = delete;
  TableDAO& operator=(const TableDAO&) = delete;

  std::string TableName() const { return std::string(_schema.name); }
  const TableSchema& Schema() const { return _schema; }

  /// Creates or migrates the stored table. Returns whether that worked.
  virtual bool Init();

  /// Replaces the cache with the stored rows; a missing table has none. Throws StartError when the
  /// table cannot be read, so that nobody takes it for an empty one.
  void Record2Cache();

  /// Writes the whole cache. Returns whether the file took it.
  virtual bool SaveAll();

  /// Replaces the cache with a record for each of `rows`.
  virtual void CacheRows(const std::vector<DataRow>& rows) = 0;
  /// The cache as rows, each with every column.
  std::vector<DataRow> CachedRows() const;

 protected:
  using Records = std::vector<const BaseDTO*>;

  virtual Records CachedRecords() const = 0;
  /// Whether the table holds the player's progress, which a failed write must not lose.
  virtual bool KeepsProgress() const { return false; }
  /// Whether the table only keeps account of what the game has done, so that no unit of play needs
  /// it to be stored.
  virtual bool IsBookkeeping() const { return false; }
  /// Writes `records` as part of the running save, or as a save of its own, together with what
  /// earlier saves owe. Returns whether all that was asked is in the file.
  bool Write(const Records& records) const;
  /// Makes the stored rows exactly the cached ones.
  bool Rewrite() const;
  /// Gives an empty table its row 1.
  bool Seed() const;
  void CacheTableOf(const nlohmann::json& master);

 private:
  /// Stores the whole cache of each of `tables`, within the running save.
  static bool StoreWhole(const std::set<const TableDAO*>& tables);
  /// Tries an owed group again, apart from the rest of the running save.
  static bool StoreAgain(const std::set<const TableDAO*>& group);
  /// Takes part in the running save: the first write of a player table in it tries again each
  /// group that earlier saves owe, and the save's end settles what is owed.
  static void JoinSave();
  bool Store(const Records& records) const;
  void SetAllColumn();
  void SetColumn(std::string_view name, std::string_view attr, std::string_view defaultVal);

  TableSchema _schema;
  std::vector<std::string> _nameList, _attrList, _defaultList;
};

template <class T>
class BaseDAO : public TableDAO {
 public:
  using Row = std::shared_ptr<T>;

  explicit BaseDAO(BaseModel& model) : TableDAO(model, T::Schema()) {}

  /// The cache itself, in load order. Ask afresh for each reading: a load replaces what it holds.
  const std::vector<Row>& Values() const { return _cache; }

  /// The first row, or null.
  Row Value() const { return _cache.empty() ? nullptr : _cache.front(); }

  /// Each stores by `Id`, and leaves the cache and all other stored rows as they are.
  void Save(const Row& dto) { Write({dto.get()}); }
  void Save(const std::vector<Row>& dtos) { Write(RecordsOf(dtos)); }
  void Save(const std::function<bool(const T&)>& cnd) {
    Records records;
    for (const Row& row : _cache) {
      if (cnd(*row)) records.push_back(row.get());
    }
    Write(records);
  }

  Row Row2DTO(const DataRow& row) const {
    Row dto = std::make_shared<T>();
    ReadRecord(Schema(), row, *dto);
    return dto;
  }

  void CacheRows(const std::vector<DataRow>& rows) override {
    _cache.clear();
    for (const DataRow& row : rows) _cache.push_back(Row2DTO(row));
  }

 protected:
  Records CachedRecords() const override { return RecordsOf(_cache); }

  std::vector<Row> _cache;

 private:
  static Records RecordsOf(const std::vector<Row>& rows) {
    Records records;
    for (const Row& row : rows) records.push_back(row.get());
    return records;
  }
};

template <class T>
class MasterDAO : public BaseDAO<T> {
 public:
  using BaseDAO<T>::BaseDAO;

  /// Drops the stored table first, so that its rows become exactly the cached ones.
  bool SaveAll() override { return this->Rewrite(); }

  /// Takes this table's rows from a master object; keeps the cache when that has no such table.
  void CacheFromJson(const nlohmann::json& json) { this->CacheTableOf(json); }
};

/// With `_isSingleCol`, the table always holds exactly the row 1.
template <class T, bool _isSingleCol = false>
class PlayerBaseDAO : public BaseDAO<T> {
 public:
  using BaseDAO<T>::BaseDAO;

  bool Init() override { return TableDAO::Init() && (!_isSingleCol || this->Seed()); }

  /// Appends to the cache; nothing is written.
  void Add(std::shared_ptr<T> dto) { this->_cache.push_back(std::move(dto)); }

  /// The `Id` for a new record. Rows are never deleted one by one, so ids stay 1 to n.
  int CreateIndex() const { return static_cast<int>(this->_cache.size()) + 1; }

 protected:
  bool KeepsProgress() const override { return true; }
};

/// A player table that only keeps account of what the game has done, such as which analytics events
/// were sent, or how often it was started. No unit of play waits for it: its write is made aside,
/// may fail alone, and is then owed alone, and told to the developer rather than the player.
/// Declaring a table with it is the one place that makes it so.
template <class T, bool _isSingleCol = false>
class BookkeepingDAO : public PlayerBaseDAO<T, _isSingleCol> {
 public:
  using PlayerBaseDAO<T, _isSingleCol>::PlayerBaseDAO;

 protected:
  bool IsBookkeeping() const override { return true; }
};

}  // namespace pellow::Shared::Database
