// A table of the database that refuses every write, as a damaged or foreign file may, for as long
// as this lives. Triggers in the file do it, so the game's own writes meet it as any other failure.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "database/sqlite_helper.h"

namespace pellow::test {

class RefusedTable {
 public:
  explicit RefusedTable(std::string table) : _table(std::move(table)) {
    for (const char* change : {"INSERT", "UPDATE"}) {
      Execute("CREATE TRIGGER " + Trigger(change) + " BEFORE " + change + " ON " + _table +
              " BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    }
  }
  ~RefusedTable() {
    for (const char* change : {"INSERT", "UPDATE"})
      Execute("DROP TRIGGER " + Trigger(change) + ";");
  }
  RefusedTable(const RefusedTable&) = delete;
  RefusedTable& operator=(const RefusedTable&) = delete;

 private:
  std::string Trigger(const std::string& change) const { return "refuse_" + change + "_" + _table; }

  static void Execute(const std::string& statement) {
    EXPECT_EQ(SQLiteHelper::I()->ExecuteWithTransaction(statement), SQLiteHelper::Define::Ok)
        << statement;
  }

  std::string _table;
};

}  // namespace pellow::test
