// The only code that talks to the SQL library. Process-wide.
//
// Every operation opens the encrypted file, keys it, runs one statement or one transaction, and
// closes the file again. A write is all or nothing, also when the process is killed in the middle.
// Table and column names are fixed texts of the schema; values are always bound.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "database/schema/data_table.h"
#include "engine/flow/stream.h"
#include "foundation/singleton.h"

struct sqlite3;

namespace pellow::Shared::Database {

class SQLiteHelper : public Singleton<SQLiteHelper> {
 public:
  using Texts = std::vector<std::string>;

  struct Define {
    static constexpr char DB_NAME[] = "tmp.png";
    static std::filesystem::path DatabasePath();
    static constexpr char Dllimport[] = "sqlcipher";  ///< The library that the build links.

    // The library's result and column-type codes, whose own names are macros.
    static constexpr int Ok = 0, Error = 1, Interval = 2, Row = 100, Done = 101;
    static constexpr int Integer = 1, Float = 2, Text = 3, Blob = 4, Null = 5;
  };

  /// Why a save did not reach the file.
  enum class SaveFailure {
    NoSpace,      ///< The disk is full.
    NotWritable,  ///< The file or its folder cannot be written, or the file is damaged.
  };

  enum class TableState {
    NOT_EXIST_TABLE,
    EXIST_TABLE,
    ERROR_PREPARE_SQL,
    ERROR_EXECUTE_SQL,
    ERROR_UNKNOWN
  };

  /// Creates the table, or appends the columns that the stored one lacks. This and the other
  /// operations that return an int give Define::Ok or Define::Error.
  int CreateTable(const std::string& tableName, const Texts& attriList, const Texts& nameList,
                  const Texts& defaultList);

  /// Stores rows by their id. `dataList` is as QueryBuilder::CreateDataList() makes it.
  int InsertData(const std::string& tableName, const Texts& attrList, const Texts& nameList,
                 const std::vector<Texts>& dataList);

  /// Gives a table without rows the row 1, with every column at its default.
  int InsertInitData(const std::string& tableName);

  int ExecuteWithTransaction(const std::string& query);
  int ExecDeleteAll(const std::string& tableName);

  /// 0 on any failure.
  int CountAllData(const std::string& tableName);

  DataTable GetAllData(const std::string& tableName);
  DataTable GetDataById(const std::string& tableName, int id);

  /// Whether a table was dropped.
  bool DropTable(const std::string& tableName);

  TableState IsExistTable(const std::string& tableName);

  /// Whether the key opens the file, and every page of it is whole. It writes nothing.
  bool IsSound();

  /// Runs `saves`, come what may, on one connection, and gives all that it writes one commit: a
  /// unit of play, such as all that one win earns. If a write fails or `saves` throws, none is
  /// kept, apart from a write made by SaveMayFailAlone(), which drops out alone. Returns whether it
  /// was committed. A call inside another is part of that one.
  bool SaveTogether(const std::function<void()>& saves);

  /// The same for `operations` that say whether they worked. They are skipped when what they would
  /// write cannot be kept any more.
  bool Transaction(const std::function<bool()>& operations);

  /// The same, but when `operations` fail, only what they wrote is undone, and the rest of the
  /// running save goes on to its commit: for an earlier unit that is tried again, which the running
  /// one does not depend on. The failure is told all the same. Returns whether they worked.
  bool SaveMayFailAlone(const std::function<bool()>& operations);

  /// The same as SaveMayFailAlone(), for bookkeeping: what the game keeps account of for itself,
  /// and the player cannot lose. Its failure goes to the error sink, named by `what`, and is never
  /// told to the player; nor is a failed save that held nothing else.
  bool SaveBookkeeping(std::string_view what, const std::function<bool()>& operations);

  /// Tells of every save that the file did not take whole, once that save is over, unless all that
  /// it lost was bookkeeping.
  Stream<SaveFailure> OnSaveFailed() const { return _saveFailed; }

  /// Calls `then` once the running save, or else the next one to begin, is over, with whether it
  /// was committed.
  void AfterSave(std::function<void(bool committed)> then);

  /// Throws the StartError that says what `problem` the file has, and the reason that was given.
  [[noreturn]] void RefuseStart(const std::string& problem) const;

 private:
  class Connection;
  class Statement;

  /// What a failed part of a save costs.
  enum class Stake { None, Bookkeeping, Progress };

  void Close();
  /// Both kinds of write that may fail alone: `operations` behind a savepoint of the running save,
  /// which they are rolled back to when they fail.
  bool SaveAtSavepoint(const std::function<bool()>& operations, Stake stake, std::string_view what);
  bool AddMissingColumns(const std::string& tableName, const Texts& attrList,
                         const Texts& nameList);
  bool AlterTable(size_t prevCnt, const std::string& tableName, const Texts& attrList,
                  const Texts& nameList);
  static bool ParameterBinding(Statement& statement, const Texts& attrList,
                               const std::vector<Texts>& dataList);
  static DataTable CreateDataTable(Statement& statement);
  std::optional<int> Count(const std::string& query);
  DataTable ExecuteQuery(const std::string& tableName, const std::string& query);

  sqlite3* DatabasePtr = nullptr;  ///< The connection of the running operation.
  std::string _lastError;
  SaveFailure _lastFailure = SaveFailure::NotWritable;
  Subject<SaveFailure> _saveFailed;
  std::vector<std::function<void(bool)>> _afterSave;
  std::optional<bool> _allSaved;  ///< Within SaveTogether(): whether it can still be committed.
  /// Within SaveTogether(): whether a write of progress failed alone.
  bool _isProgressLostAlone = false;
  Stake _stake = Stake::None;     ///< Within SaveTogether(): the most that it could lose.
  bool _isInBookkeeping = false;  ///< Within SaveBookkeeping(): all that is written is bookkeeping.
  /// Within SaveTogether(): the tables of its bookkeeping, and those of it that failed.
  std::set<std::string> _bookkeeping, _lostBookkeeping;
};

}  // namespace pellow::Shared::Database

namespace pellow {
using Shared::Database::SQLiteHelper;
}
