// An application with a real database in a temporary folder, and a second opinion on what is in it.
#pragma once

#include <gmock/gmock.h>

#include <fstream>

#include "database/db_model.h"
#include "database/sqlite_helper.h"
#include "engine/flow/routine.h"
#include "engine/io/files.h"
#include "engine/io/save_file.h"
#include "support/driver.h"
#include "support/full_disk.h"

namespace pellow::test {

class DatabaseFixture : public testing::Test {
 protected:
  /// Sets up and loads the player tables, as every start does.
  void Start() {
    StartRoutine(&owner, db.Reset(nullptr));
    driver.Step();
  }

  /// What the stock shell prints for `sql`, given the packaged key.
  std::string Shell(const std::string& sql) {
    const TempDir dir;
    const std::filesystem::path store = App::Current().PackageDir() / "assets/Data/Data.bytes";
    const std::string key = SaveFile::Load<std::string>(store.string() + "?tag=DBKey").value();
    std::ofstream(dir.Path() / "in") << "PRAGMA key = \"" << key << "\";\n" << sql << '\n';
    const std::string command =
        "cd '" + dir.Path().string() + "' && sqlcipher -bail '" + file.string() + "' <in >out";
    EXPECT_EQ(std::system(command.c_str()), 0) << sql;
    return ReadFile(dir.Path() / "out").value();
  }

  Driver driver;
  Object& owner = driver.Spawn();
  DBModel& db = *DBModel::I();
  SQLiteHelper& sql = *SQLiteHelper::I();
  const std::filesystem::path file = driver.DataDir() / "tmp.png";
};

}  // namespace pellow::test
