/*
 * Runs the game's keyed SQLite file: it creates and extends tables, inserts and reads rows, and
 * groups writes into saves. Operations reach the file through a Connection, which nests: the
 * outermost opens and closes the file, and inner ones share its handle. Writes that go through
 * Transaction() or SaveAtSavepoint() meet in SaveTogether(), where the outermost call alone begins
 * and commits, and inner calls join it through _allSaved. A savepoint lets one part fail without
 * taking the rest along. Once the save is over, the AfterSave() callbacks learn the outcome, and
 * losses are then published or reported.
 */
#include "database/sqlite_helper.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <utility>

#include "database/query_builder.h"
#include "database/save_file_utility.h"
#include "engine/core/errors.h"
#include "engine/core/strings.h"
#include "engine/host/app.h"

namespace pellow::Shared::Database {
namespace {

int CodeOf(bool succeeded) {
  return succeeded ? SQLiteHelper::Define::Ok : SQLiteHelper::Define::Error;
}

std::string CountQuery(const std::string& tableName) {
  return "SELECT COUNT(id) from " + tableName + ";";
}

// Must run while the failed connection is still open, as it asks the connection for its last
// error. The mask cuts an extended code down to its primary one: 778, a failed write, gives 10, a
// general I/O error. A full disk can surface that way, so the system's own error number is asked
// too.
SQLiteHelper::SaveFailure FailureOf(sqlite3* connection) {
  if (!connection) return SQLiteHelper::SaveFailure::NotWritable;
  const int error = sqlite3_system_errno(connection);
  const bool isFull = (sqlite3_extended_errcode(connection) & 0xff) == SQLITE_FULL ||
                      error == ENOSPC || error == EDQUOT || error == EFBIG;
  return isFull ? SQLiteHelper::SaveFailure::NoSpace : SQLiteHelper::SaveFailure::NotWritable;
}

/// Gives a flag a value for as long as it lives.
class Raised {
 public:
  // Takes the old value and sets the new one in one step; the destructor puts the old one back,
  // also when an exception passes through.
  Raised(bool& flag, bool value) : _flag(flag), _was(std::exchange(flag, value)) {}
  ~Raised() { _flag = _was; }
  Raised(const Raised&) = delete;
  Raised& operator=(const Raised&) = delete;

 private:
  bool& _flag;
  bool _was;
};

// Throws on text that is no number. Within a save, the exception reaches SaveTogether(), which
// rolls everything back and passes it on.
template <class Number>
Number Parse(const std::string& text) {
  if (const auto number = ParseNumber<Number>(text)) return *number;
  throw std::invalid_argument("\"" + text + "\" is no value for a number column");
}

}  // namespace

/// Keeps the file open while it lives; the outermost one opens and closes it.
class SQLiteHelper::Connection {
 public:
  // An open handle in the helper means that an outer Connection lives, so this one only borrows
  // it. If an outer one failed to open, the handle is still null, and an inner one tries again.
  explicit Connection(SQLiteHelper& helper) : _helper(helper), _isOutermost(!helper.DatabasePtr) {
    if (_isOutermost) Open();
  }
  ~Connection() {
    if (_isOutermost) _helper.Close();
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  /// Null when the file could not be opened.
  sqlite3* Handle() const { return _helper.DatabasePtr; }

  bool Exec(const std::string& query) {
    return Handle() && Succeeded(sqlite3_exec(Handle(), query.c_str(), nullptr, nullptr, nullptr));
  }

  bool TransactionStart() { return Exec("BEGIN;"); }
  bool TransactionCommit() { return Exec("COMMIT;"); }

  /// Not through Exec(): the reason to report is that of the failure before it.
  void TransactionRollBack() {
    if (Handle()) sqlite3_exec(Handle(), "ROLLBACK;", nullptr, nullptr, nullptr);
  }

  // Row and Done count as success beside Ok, because sqlite3_step() reports its results that way.
  // A failure is recorded at once, before a further call on the connection can replace its error.
  bool Succeeded(int result) {
    if (result == Define::Ok || result == Define::Row || result == Define::Done) return true;
    _helper._lastError = sqlite3_errmsg(Handle());
    _helper._lastFailure = FailureOf(Handle());
    return false;
  }

 private:
  void Open() {
    // Without a key the library would carry on, and write the file in the clear.
    const std::string key = SaveFileUtility::GetDBKey();
    if (key.empty()) {
      _helper._lastError = "the key store holds no key";
      return;
    }
    // sqlite3_open() usually hands out a handle even when it fails, so a failure of either call
    // ends in Close(). That also sets the handle back to null, which is how callers see that the
    // file is not open.
    if (!Succeeded(sqlite3_open(Define::DatabasePath().c_str(), &_helper.DatabasePtr)) ||
        !Succeeded(sqlite3_key(Handle(), key.data(), static_cast<int>(key.size())))) {
      _helper.Close();
    }
  }

  SQLiteHelper& _helper;
  bool _isOutermost;
};

/// A prepared statement, on the running operation's connection or on one of its own.
class SQLiteHelper::Statement {
 public:
  Statement(SQLiteHelper& helper, const std::string& query) : _connection(helper) {
    if (_connection.Handle()) Prepare(query);
  }
  // The body of the destructor runs before _connection is destroyed, so the statement is finalized
  // before the file may close. sqlite3_close() refuses a connection that still has statements.
  ~Statement() { Finalize(); }

  bool IsPrepared() const { return _handle != nullptr; }

  /// Gives Define::Row, Define::Done or Define::Error.
  int ExecuteSQL() {
    if (!_handle) return Define::Error;
    const int result = sqlite3_step(_handle);
    return _connection.Succeeded(result) ? result : Define::Error;
  }

  bool Rewind() {
    // A reset keeps the bound values, so they are cleared separately before the next row is bound.
    return _connection.Succeeded(sqlite3_reset(_handle)) &&
           _connection.Succeeded(sqlite3_clear_bindings(_handle));
  }

  // Parameters count from 1. The attribute must equal one of the AttrType texts exactly; for any
  // other text nothing is bound and the result is a failure. Integer columns also take the words
  // False and True, as 0 and 1, while other text that is no number throws out of Parse().
  bool Bind(int parameter, const std::string& attribute, const std::string& text) {
    int result = Define::Error;
    if (attribute == AttrType::Integer || attribute == AttrType::PrimaryKey) {
      const int64_t number = text == "False" ? 0 : text == "True" ? 1 : Parse<int64_t>(text);
      result = sqlite3_bind_int64(_handle, parameter, number);
    } else if (attribute == AttrType::Real) {
      result = sqlite3_bind_double(_handle, parameter, Parse<double>(text));
    } else if (attribute == AttrType::Text) {
      // SQLITE_TRANSIENT makes the library copy the text, so the caller's string need not outlive
      // the call.
      result = sqlite3_bind_text(_handle, parameter, text.data(), static_cast<int>(text.size()),
                                 SQLITE_TRANSIENT);
    }
    return _connection.Succeeded(result);
  }

  int ColumnCount() const { return sqlite3_column_count(_handle); }
  std::string ColumnName(int column) const { return sqlite3_column_name(_handle, column); }

  DataValue Value(int column) const {
    switch (sqlite3_column_type(_handle, column)) {
      case Define::Integer: return int64_t{sqlite3_column_int64(_handle, column)};
      case Define::Float: return sqlite3_column_double(_handle, column);
      case Define::Text: return Bytes<std::string>(column);
      case Define::Blob: return Bytes<std::vector<std::byte>>(column);
      // A NULL ends up here and gives a default-constructed value.
      default: return {};
    }
  }

 private:
  void Prepare(const std::string& query) {
    _connection.Succeeded(sqlite3_prepare_v2(_connection.Handle(), query.data(),
                                             static_cast<int>(query.size()), &_handle, nullptr));
  }
  void Finalize() { sqlite3_finalize(_handle); }

  template <class List>
  List Bytes(int column) const {
    // The length comes from the library and not from a terminator, so zero bytes inside a value
    // survive. An empty blob gives a null pointer and length 0, hence an empty list.
    const auto* first = static_cast<const List::value_type*>(sqlite3_column_blob(_handle, column));
    return List(first, first + sqlite3_column_bytes(_handle, column));
  }

  Connection _connection;
  sqlite3_stmt* _handle = nullptr;
};

std::filesystem::path SQLiteHelper::Define::DatabasePath() {
  return App::Current().DataDir() / DB_NAME;
}

int SQLiteHelper::CreateTable(const std::string& tableName, const Texts& attriList,
                              const Texts& nameList, const Texts& defaultList) {
  // Held for the whole method, so that the check and the change that follows use one opening of
  // the file.
  Connection connection(*this);
  switch (IsExistTable(tableName)) {
    case TableState::EXIST_TABLE: {
      // The defaults go in along with the attributes because SQLite refuses to add a NOT NULL
      // column that has no default other than null.
      const Texts attributes = QueryBuilder::GetInsertAttriList(attriList, defaultList);
      return CodeOf(AddMissingColumns(tableName, attributes, nameList));
    }
    case TableState::NOT_EXIST_TABLE: {
      const std::string query =
          QueryBuilder::CreateTableQuery(tableName, attriList, nameList, defaultList);
      return CodeOf(!query.empty() && connection.Exec(query));
    }
    default: return Define::Error;
  }
}

int SQLiteHelper::InsertData(const std::string& tableName, const Texts& attrList,
                             const Texts& nameList, const std::vector<Texts>& dataList) {
  // dataList is ordered by column: dataList[2][5] is the third column of the sixth row. Its size
  // is therefore the number of columns, and an empty one counts as a success with nothing to
  // write.
  if (dataList.empty()) return Define::Ok;
  return CodeOf(Transaction([&] {
    Statement statement(*this, QueryBuilder::InsertDataQuery(tableName, nameList, dataList.size()));
    return statement.IsPrepared() && ParameterBinding(statement, attrList, dataList);
  }));
}

int SQLiteHelper::InsertInitData(const std::string& tableName) {
  const std::optional<int> rows = Count(CountQuery(tableName));
  // An empty optional also differs from 0. A failed count thus gives Error, a table with 3 rows
  // gives Ok and is left alone, and only a count of exactly 0 goes on to insert the row with id 1.
  if (rows != 0) return CodeOf(rows.has_value());
  return ExecuteWithTransaction("INSERT INTO " + tableName + " ( id ) VALUES ( 1 );");
}

int SQLiteHelper::ExecuteWithTransaction(const std::string& query) {
  return CodeOf(Transaction([&] { return Statement(*this, query).ExecuteSQL() != Define::Error; }));
}

int SQLiteHelper::ExecDeleteAll(const std::string& tableName) {
  return CodeOf(Connection(*this).Exec("DELETE FROM " + tableName));
}

int SQLiteHelper::CountAllData(const std::string& tableName) {
  // A count that fails reads as 0 here, the same as an empty table; InsertInitData() uses Count()
  // directly to tell them apart.
  return Count(CountQuery(tableName)).value_or(0);
}

DataTable SQLiteHelper::GetAllData(const std::string& tableName) {
  return ExecuteQuery(tableName, "SELECT * FROM " + tableName + ";");
}

DataTable SQLiteHelper::GetDataById(const std::string& tableName, int id) {
  return ExecuteQuery(tableName,
                      "SELECT * FROM " + tableName + " WHERE id = " + std::to_string(id) + ";");
}

bool SQLiteHelper::DropTable(const std::string& tableName) {
  Connection connection(*this);
  return IsExistTable(tableName) == TableState::EXIST_TABLE &&
         connection.Exec("DROP TABLE " + tableName + ";");
}

SQLiteHelper::TableState SQLiteHelper::IsExistTable(const std::string& tableName) {
  Statement statement(
      *this, "SELECT count(*) FROM sqlite_master WHERE type='table' AND name='" + tableName + "';");
  if (!statement.IsPrepared()) return TableState::ERROR_PREPARE_SQL;
  // count(*) yields a row even when no table matches, so anything but a row is an error and not an
  // absent table.
  if (statement.ExecuteSQL() != Define::Row) return TableState::ERROR_EXECUTE_SQL;
  return std::get<int64_t>(statement.Value(0)) > 0 ? TableState::EXIST_TABLE
                                                   : TableState::NOT_EXIST_TABLE;
}

bool SQLiteHelper::IsSound() {
  // The argument 1 stops the check at the first problem. A sound file answers with a single row
  // that holds ok.
  Statement statement(*this, "PRAGMA quick_check(1);");
  if (statement.ExecuteSQL() != Define::Row) return false;
  if (statement.Value(0) == DataValue("ok")) return true;
  _lastError = "a page fails its check";
  return false;
}

bool SQLiteHelper::Transaction(const std::function<bool()>& operations) {
  return SaveTogether([&] {
    // Inside bookkeeping the stake stays as it is, so a failure there is not told to the player as
    // lost progress.
    if (!_isInBookkeeping) _stake = Stake::Progress;
    // After one failure the later operations of the same save are skipped, since nothing of it
    // will be committed.
    if (*_allSaved && !operations()) _allSaved = false;
  });
}

bool SQLiteHelper::SaveMayFailAlone(const std::function<bool()>& operations) {
  return SaveAtSavepoint(operations, Stake::Progress, {});
}

bool SQLiteHelper::SaveBookkeeping(std::string_view what, const std::function<bool()>& operations) {
  return SaveAtSavepoint(operations, Stake::Bookkeeping, what);
}

bool SQLiteHelper::SaveAtSavepoint(const std::function<bool()>& operations, Stake stake,
                                   std::string_view what) {
  const bool isBookkeeping = stake == Stake::Bookkeeping;
  bool worked = false;
  SaveTogether([&] {
    Connection connection(*this);
    if (isBookkeeping) _bookkeeping.emplace(what);
    // Keeps the larger of the two, so this line never lowers a stake that an earlier part of the
    // save has set.
    if (!_isInBookkeeping) _stake = std::max(_stake, stake);
    if (!*_allSaved || !connection.Exec("SAVEPOINT alone;")) {
      _allSaved = false;
      return;
    }
    {
      // Once raised, the flag stays raised for savepoints nested inside the bookkeeping, whatever
      // their own stake is.
      const Raised inBookkeeping(_isInBookkeeping, _isInBookkeeping || isBookkeeping);
      // A nested Transaction() that failed has cleared _allSaved, so this part counts as failed
      // even if operations() returns true.
      worked = operations() && *_allSaved;
    }
    if (worked) {
      _allSaved = worked = connection.Exec("RELEASE alone;");
      return;
    }
    // Some failures (a full disk, say) make the library undo the whole transaction itself, and
    // then nothing is left to go on with. The reason to tell is that of the failure.
    const std::string error = _lastError;
    const SaveFailure failure = _lastFailure;
    // Autocommit being on means that the transaction is already gone, and the whole save has then
    // failed. Otherwise ROLLBACK TO undoes the writes but leaves the savepoint open, so RELEASE
    // has to follow. When both work, _allSaved becomes true again, even if a nested failure had
    // cleared it, and the rest of the save goes on.
    _allSaved = !sqlite3_get_autocommit(connection.Handle()) &&
                connection.Exec("ROLLBACK TO alone;") && connection.Exec("RELEASE alone;");
    if (isBookkeeping) {
      _lostBookkeeping.emplace(what);
    } else {
      _isProgressLostAlone = true;
    }
    _lastError = error;
    _lastFailure = failure;
  });
  return worked;
}

bool SQLiteHelper::SaveTogether(const std::function<void()>& saves) {
  // A value here means that a save is running. The inner call adds its writes to it, and its
  // result says only whether all has gone well so far; the commit is still to come.
  if (_allSaved.has_value()) {
    saves();
    return *_allSaved;
  }

  Connection connection(*this);
  // If BEGIN fails, saves() still runs, but Transaction() and SaveAtSavepoint() see the false and
  // skip their operations.
  _allSaved = connection.TransactionStart();
  _isProgressLostAlone = false;
  _stake = Stake::None;
  _bookkeeping.clear();
  _lostBookkeeping.clear();
  try {
    saves();
  } catch (...) {
    // Cleared before the callbacks run, so that a save begun by one of them starts its own
    // transaction. The list of callbacks is emptied before the loop for a like reason: one may
    // register another while the loop runs.
    _allSaved.reset();
    connection.TransactionRollBack();
    for (const auto& then : std::exchange(_afterSave, {})) then(false);
    throw;
  }
  // COMMIT is tried only if no part failed. A COMMIT that fails can leave the transaction open, so
  // the rollback covers that case too.
  const bool committed = *std::exchange(_allSaved, std::nullopt) && connection.TransactionCommit();
  if (!committed) connection.TransactionRollBack();
  for (const auto& then : std::exchange(_afterSave, {})) then(committed);
  // The player hears of what they could lose, and the developer of the bookkeeping that failed,
  // or that went with a save of nothing else.
  const bool isProgressLost = _isProgressLostAlone || (!committed && _stake == Stake::Progress);
  if (isProgressLost) _saveFailed.Publish(_lastFailure);
  const bool isOnlyBookkeeping = _stake == Stake::Bookkeeping;
  // After a commit, only the bookkeeping that failed alone is reported. If a save of nothing but
  // bookkeeping fails, all that it attempted is named. If a save with progress fails, bookkeeping
  // that had worked is not named, as the player is told of that loss.
  if (const auto& lost = committed || !isOnlyBookkeeping ? _lostBookkeeping : _bookkeeping;
      !lost.empty()) {
    std::string names;
    for (const std::string& name : lost) names += (names.empty() ? "" : ", ") + name;
    ReportError(std::make_exception_ptr(std::runtime_error(
        "bookkeeping not saved, and owed to the next save: " + names + " (" + _lastError + ")")));
  }
  return committed;
}

void SQLiteHelper::AfterSave(std::function<void(bool committed)> then) {
  // The callback waits for the outermost save to end, or for the next one if none is running, and
  // is then called once.
  _afterSave.push_back(std::move(then));
}

void SQLiteHelper::RefuseStart(const std::string& problem) const {
  throw StartError("the database " + Define::DatabasePath().string() + " " + problem + " (" +
                   _lastError + ")");
}

// The handle becomes null first, so the next Connection knows that it must open the file. Closing
// null does nothing, which covers an opening that gave no handle.
void SQLiteHelper::Close() { sqlite3_close(std::exchange(DatabasePtr, nullptr)); }

/// Returns whether the stored table has every declared column afterwards.
bool SQLiteHelper::AddMissingColumns(const std::string& tableName, const Texts& attrList,
                                     const Texts& nameList) {
  if (nameList.empty()) return false;
  const std::string query = "SELECT * FROM " + tableName + " WHERE " + nameList.front() + " = 1";
  // The statement is prepared but never stepped, so the condition on the first column picks no
  // row; only the number of columns counts. A query that cannot be prepared gives 0, which the
  // next line turns into a failure.
  const int storedCount = Statement(*this, query).ColumnCount();
  return storedCount > 0 && AlterTable(storedCount, tableName, attrList, nameList);
}

bool SQLiteHelper::AlterTable(size_t prevCnt, const std::string& tableName, const Texts& attrList,
                              const Texts& nameList) {
  Connection connection(*this);
  // Stored columns are matched by number and not by name. With 5 stored and 7 declared, the
  // columns at index 5 and 6 are added. Outside a save each addition stands by itself, so after a
  // failure halfway the next CreateTable() goes on from the columns that exist.
  for (size_t i = prevCnt; i < nameList.size(); ++i) {
    const std::string column = nameList[i] + " " + attrList.at(i);
    if (!connection.Exec("ALTER TABLE " + tableName + " ADD COLUMN " + column)) return false;
  }
  return true;
}

bool SQLiteHelper::ParameterBinding(Statement& statement, const Texts& attrList,
                                    const std::vector<Texts>& dataList) {
  // The first column's list sets the number of rows. A shorter list in another column makes at()
  // throw, and the save is rolled back.
  for (size_t row = 0; row < dataList.front().size(); ++row) {
    for (int column = 0; column < std::ssize(dataList); ++column) {
      if (!statement.Bind(column + 1, attrList.at(column), dataList[column].at(row))) return false;
    }
    if (statement.ExecuteSQL() == Define::Error || !statement.Rewind()) return false;
  }
  return true;
}

std::optional<int> SQLiteHelper::Count(const std::string& query) {
  Statement statement(*this, query);
  if (statement.ExecuteSQL() != Define::Row) return std::nullopt;
  return static_cast<int>(std::get<int64_t>(statement.Value(0)));
}

DataTable SQLiteHelper::ExecuteQuery(const std::string& tableName, const std::string& query) {
  Statement statement(*this, query);
  if (statement.IsPrepared()) return CreateDataTable(statement);
  // A query that cannot be prepared because the table does not exist gives an empty result that is
  // not marked as failed. If the table is there, or cannot be looked up, the read has failed.
  return {.Failed = IsExistTable(tableName) != TableState::NOT_EXIST_TABLE};
}

DataTable SQLiteHelper::CreateDataTable(Statement& statement) {
  DataTable table;
  const int columnCount = statement.ColumnCount();
  for (int i = 0; i < columnCount; ++i) table.Columns.push_back(statement.ColumnName(i));

  int result;
  while ((result = statement.ExecuteSQL()) == Define::Row) {
    std::vector<DataValue> values;
    for (int i = 0; i < columnCount; ++i) values.push_back(statement.Value(i));
    table.AddRow(std::move(values));
  }
  // A read that breaks off drops the rows it already has, so that part of a table is not taken for
  // the whole.
  if (result != Define::Done) return {.Failed = true};
  return table;
}

}  // namespace pellow::Shared::Database
