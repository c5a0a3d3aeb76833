// What saving a row costs beside the library alone, and the database's share of a launch.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "budget.h"
#include "database/db_model.h"
#include "database/save_file_utility.h"
#include "database/schema/master_rules.h"
#include "database/sqlite_helper.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/flow/routine.h"
#include "engine/host/app.h"
#include "engine/host/headless_host.h"
#include "engine/io/files.h"

namespace pellow::bench {
namespace {

constexpr int kSaves = 300, kReads = 20;

Task<> FillDatabase() {
  DBModel& db = *DBModel::I();
  // Handed to both downloads; when called it ends the whole process, so that no figure is reported
  // for a database that was not filled.
  const Action<> giveUp = [] { std::abort(); };
  co_await db.Init();
  co_await db.Version.Download(db.GetMasterDownloadUrl("dev", MasterType::Version), giveUp);
  co_await db.Game.Download(db.GetMasterDownloadUrl("dev", MasterType::Game), giveUp);
}

void SaveBare(const std::string& path, const std::string& key, int count) {
  const std::string query =
      "REPLACE INTO player_booster VALUES (1, 0, " + std::to_string(count) + ", 0);";
  sqlite3* connection = nullptr;
  sqlite3_open(path.c_str(), &connection);
  // The key has to be set before the first statement touches the file. A wrong one does not show
  // here but in the statement below, which then fails and aborts the run.
  sqlite3_key(connection, key.data(), static_cast<int>(key.size()));
  if (sqlite3_exec(connection, query.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) std::abort();
  sqlite3_close(connection);
}

void MeasureSaving() {
  const std::string path = SQLiteHelper::Define::DatabasePath();
  const std::string key = SaveFileUtility::GetDBKey();
  const auto booster = std::make_shared<PlayerBoosterDTO>();
  booster->Id = 1;

  // In turns, so that a busy moment of the disk falls on both.
  std::vector<double> ours, bare;
  for (int i = 1; i <= kSaves; ++i) {
    booster->Count = i;
    // The bare save stores -i and the other one i in the same row, so neither finds its own value
    // already there: the count goes -1, 1, -2, 2 and so on up to 300.
    bare.push_back(WallMilliseconds([&] { SaveBare(path, key, -i); }));
    ours.push_back(WallMilliseconds([&] { DBModel::I()->Player.PlayerBooster.Save(booster); }));
  }
  DBModel::I()->Player.PlayerBooster.Record2Cache();
  // The last write of the loop is the model's own, with a count of 300. Any other count means that
  // its saves did not get through, and their times would be worthless.
  if (DBModel::I()->Player.PlayerBooster.Value()->Count != kSaves) std::abort();
  const double bareSave = Percentile(bare, 0.5);
  // The budget moves with the disk: a bare median of 4 ms allows 8 ms. Medians keep a few slow
  // writes from deciding the verdict.
  ReportAtMost("saving a row", Percentile(ours, 0.5), 2 * bareSave, "ms",
               TimesBare(2, bareSave, "ms"));
}

/// A later launch reads the stored game master and holds it to the game's rules, as a download.
void MeasureStoredMaster() {
  GameMasterModel& game = DBModel::I()->Game;
  std::vector<double> reads, checks;
  for (int i = 0; i < kReads; ++i) {
    reads.push_back(WallMilliseconds([&] {
      if (!game.TryCacheFromDB()) std::abort();
    }));
    // Built anew in each round, because the check is given the tables by move. The copying and
    // completing of the rows stays outside both timed parts.
    MasterRules::Tables tables;
    for (const TableDAO* table : game.Tables()) {
      for (DataRow row : table->CachedRows()) {
        tables[table->TableName()].push_back(
            MasterRules::Complete(table->Schema(), std::move(row)));
      }
    }
    checks.push_back(WallMilliseconds([&] { MasterRules::CheckGameMaster(std::move(tables)); }));
  }
  // A tenth of the later launch's budget.
  ReportAtMost("later launch, the check of the stored master", Percentile(checks, 0.5), 60, "ms");
  ReportAtMost("later launch, reading and checking it", Percentile(reads, 0.5), 200, "ms");
}

void SavingARow(benchmark::State& state) {
  // A new Guid gives each run a directory of its own, so that the filling below starts without a
  // database, as a first launch does.
  const auto dataDir =
      std::filesystem::temp_directory_path() / ("pellow-" + Guid::New().ToString());
  std::filesystem::create_directories(dataDir);
  for (auto _ : state) {
    HeadlessHost host;
    App app(host, {.dataDir = dataDir, .packageDir = ExecutableDir() / "package"});
    const double filling = WallMilliseconds([&] {
      // The routine gets on only while the app steps, so the time includes whatever else those
      // steps do.
      const Routine fill = StartRoutine(&World::SceneRoot(), FillDatabase());
      while (fill.IsRunning()) app.Step();
    });
    ReportAtMost("first launch, the database's share", filling, 200, "ms");
    // Both measurements need the filled database: this one reads back the game master that was
    // just downloaded.
    MeasureStoredMaster();
    MeasureSaving();
  }
  // The app and its host went out of scope at the end of the loop's body, so the directory is
  // removed only after they are gone.
  std::filesystem::remove_all(dataDir);
}
// A second iteration would find the database of the first in the same directory, and its filling
// would no longer be a first launch.
BENCHMARK(SavingARow)->Iterations(1);

}  // namespace
}  // namespace pellow::bench
