/*
 * Runs the player's tables against a real encrypted database file and looks at the result from
 * three sides: the rows in memory, the rows that a separate shell query prints, and the raw bytes
 * of the file. Start opens the database and fills the caches, so calling it again within a test
 * stands for a restart. Rows are added to a cache first and reach the file with a later save. The
 * tests cover seeding, odd stored values, migration, damage, and saves that fail, are owed and
 * catch up.
 */
#include <sys/wait.h>

#include <algorithm>
#include <cfloat>
#include <climits>

#include "database/schema/data_table.h"
#include "database_fixture.h"
#include "engine/core/errors.h"
#include "services/daily_mission_service.h"
#include "support/refused_table.h"

namespace pellow::test {
namespace {

// The two references at the end name tables inside db, so they hold across a restart; the row
// objects do not, and must be fetched again with Value() or Values().
class PlayerTables : public DatabaseFixture {
 protected:
  // The event is put in the cache and not saved, so a caller that wants it in the file must follow
  // with Save or SaveAll. Ids come from CreateIndex, which gives 1, 2, 3 on an empty table.
  std::shared_ptr<PlayerAnalyticsSentEventDTO> AddEvent(std::string name) {
    auto event = std::make_shared<PlayerAnalyticsSentEventDTO>();
    event->Id = events.CreateIndex();
    event->EventName = std::move(name);
    events.Add(event);
    return event;
  }

  // A refused start must also leave the file as it was, down to the byte. The comparison sits
  // inside EXPECT_TRUE so that a failure does not print the whole binary file.
  void ExpectStartRefused() {
    const auto before = ReadFile(file);
    EXPECT_THROW(Start(), StartError);
    EXPECT_FALSE(db.IsInitialize);
    EXPECT_TRUE(ReadFile(file) == before);
  }

  // Flips the lowest bit of one byte, so a second call with the same offset puts the file back as
  // it was. An offset past the end throws from at().
  void FlipByte(size_t offset) {
    std::string bytes = ReadFile(file).value();
    bytes.at(offset) ^= 1;
    // Opening the stream truncates the file, and the temporary is closed at the end of the
    // statement, so the bytes are written out before the caller goes on.
    std::ofstream(file) << bytes;
  }

  std::shared_ptr<PlayerBoosterDTO> AddBooster() {
    auto booster = std::make_shared<PlayerBoosterDTO>();
    booster->Id = db.Player.PlayerBooster.CreateIndex();
    db.Player.PlayerBooster.Add(booster);
    return booster;
  }

  PlayerInfoDAO& info = db.Player.PlayerInfo;
  PlayerAnalyticsSentEventDAO& events = db.Player.PlayerAnalyticsSentEvent;
};

TEST_F(PlayerTables, AFirstStartSeedsTheSingleRowTablesAndASecondWritesNothing) {
  Start();
  std::vector<std::string> seeded;
  // The names are gathered in the order of Tables(), and ElementsAre below expects that same
  // order.
  for (const TableDAO* table : db.Player.Tables()) {
    if (sql.CountAllData(table->TableName()) == 1) seeded.push_back(table->TableName());
  }
  EXPECT_THAT(seeded,
              testing::ElementsAre("player_info", "player_analytics", "player_race",
                                   "player_consecutive_clear_count", "player_daily_mission_info"));
  EXPECT_EQ(info.Value()->Id, 1);
  EXPECT_EQ(info.Value()->OldAppVersion, "0.0.0");
  EXPECT_EQ(info.Value()->MasterEnv, "0");
  EXPECT_EQ(events.Value(), nullptr);

  const std::string bytes = ReadFile(file).value();
  EXPECT_EQ(bytes.find("player_info"), bytes.npos) << "the file is not encrypted";
  Start();
  EXPECT_TRUE(ReadFile(file) == bytes);
}

TEST_F(PlayerTables, EveryKindOfFieldSurvivesARestart) {
  Start();
  const auto written = info.Value();
  // The quote would end a string spliced into SQL, and the NUL would cut the name short if it were
  // handled as a C string. The "end" after it shows that the full length is kept.
  written->PlayerName = std::string("ナット🔩'); DROP TABLE player_info; --") + '\0' + "end";
  written->MasterEnv = "";
  written->FirstAppVersion = "True";
  // 2 to the power of 37 is 137438953472, which does not fit in 32 bits.
  written->GameStartedAt = int64_t{1} << 37;  // In the year 6325.
  written->GameVersion = -5;
  written->EnableSound = true;
  written->CurrentGiftProgress = 0.3f;
  info.SaveAll();
  // Written behind the cache's back: 2 is neither 0 nor 1, yet it has to read as true. That is why
  // the old row gets EnableVibe set before the two are compared.
  Shell("UPDATE player_info SET enable_vibe = 2;");

  Start();
  written->EnableVibe = true;
  EXPECT_NE(info.Value(), written);
  EXPECT_EQ(FieldTexts(info.Schema(), *info.Value()), FieldTexts(info.Schema(), *written));
  // The fraction must be stored as 0.3. The float 0.3f widened to a double would print as
  // 0.300000011920929.
  EXPECT_EQ(Shell("SELECT enable_sound, game_started_at, current_gift_progress FROM player_info;"),
            "1|137438953472|0.3\n");
}

// Numbers out of range are clamped to the nearest bound: 1e300 becomes INT_MAX, a coin count of -1
// becomes 0 and a volume of 7 becomes 1.
TEST_F(PlayerTables, NumbersChangedInTheFileReadAsTheNearestThatMeansSomething) {
  Start();
  Shell(
      "UPDATE player_info SET current_stage_num = 1e300, clear_count_for_review = "
      "9223372036854775807, game_version = -9223372036854775808, coin = -1, key = -9, "
      "se_volume = 'loud', bgm_volume = 7, current_gift_progress = -0.5, enable_sound = 2, "
      "enable_vibe = x'01', player_name = 5, master_env = x'00';");
  Start();
  const PlayerInfoDTO& row = *info.Value();
  EXPECT_EQ(row.CurrentStageNum, INT_MAX);
  EXPECT_EQ(row.ClearCountForReview, INT_MAX);
  EXPECT_EQ(row.GameVersion, INT_MIN);
  EXPECT_EQ(row.Coin, 0);
  EXPECT_EQ(row.Key, 0);
  EXPECT_EQ(row.SeVolume, 1) << "no number reads as what a first start writes";
  EXPECT_EQ(row.BgmVolume, 1);
  EXPECT_EQ(row.CurrentGiftProgress, 0);
  EXPECT_TRUE(row.EnableSound);
  EXPECT_TRUE(row.EnableVibe);
  EXPECT_EQ(row.PlayerName, "5");
  EXPECT_EQ(row.MasterEnv, "prd") << "not the mark of a first start, which would undo the profile";

  // Saving writes the clamped values back, so the file then holds what the game has read.
  ASSERT_TRUE(info.SaveAll());
  EXPECT_EQ(Shell("SELECT current_stage_num, coin, key, se_volume, bgm_volume FROM player_info;"),
            "2147483647|0|0|1.0|1.0\n");
}

// Days are counted on the clock, which holds moments up to the year 9999 and no further.
TEST_F(PlayerTables, AStoredMomentThatNoClockCanShowIsNotSet) {
  // The last two moments in the list and the sixth mark the border: 253402300799 is the last
  // second of the year 9999 and is kept, while one second more reads as 0. SQLite takes 9e999 as
  // infinity.
  const std::pair<const char*, int64_t> moments[] = {{"1e300", 0},
                                                     {"-1e300", 0},
                                                     {"9223372036854775807", 0},
                                                     {"-1", 0},
                                                     {"'a word'", 0},
                                                     {"253402300800", 0},
                                                     {"9e999", 0},
                                                     {"1767225600", 1767225600},
                                                     {"253402300799", 253402300799}};
  for (const auto& [stored, read] : moments) {
    SCOPED_TRACE(stored);
    // The first Start makes sure that the table and its row exist for the update; the second one
    // reads the changed value into the cache.
    Start();
    Shell(std::string("UPDATE player_daily_mission_info SET last_update_time = ") + stored + ";");
    Start();
    EXPECT_EQ(db.Player.PlayerDailyMissionInfo.Value()->LastUpdateTime, read);
    DailyMissionService::I()->GetGroupId();  // Where a day's end is worked out in milliseconds.
  }
}

// A whole number where a fraction belongs: no SQLite column of ours gives one, but a file changed
// by hand can.
TEST(TableRows, AWholeNumberInAFractionalFieldReadsAsTheNearestFraction) {
  // The two extremes cannot be held exactly by a float: INT64_MAX, for one, becomes 2 to the power
  // of 63, which is one more.
  for (const int64_t whole : {int64_t{3}, int64_t{-40}, INT64_MAX, INT64_MIN}) {
    Shared::Database::DataRow row;
    row["number"] = whole;
    ParameterDTO record;
    Shared::Database::ReadRecord(ParameterDTO::Schema(), row, record);
    EXPECT_EQ(record.Number, static_cast<float>(whole)) << whole;
  }
}

TEST_F(PlayerTables, SavingRowsLeavesTheOthersAsStored) {
  Start();
  for (const char* name : {"a", "b", "c"}) events.Save(AddEvent(name));
  // From here on all three names differ from the file. Row 1 is saved by itself and row 3 by a
  // predicate, so the "b" left in the file shows that row 2 was not written along with them.
  for (const auto& event : events.Values()) event->EventName += "!";
  events.Save(events.Values()[0]);
  events.Save([](const auto& event) { return event.Id == 3; });
  events.Save([](const auto&) { return false; });
  EXPECT_EQ(Shell("SELECT * FROM player_analytics_sent_event;"), "1|a!\n2|b\n3|c!\n");
}

/// A row of an older table as the shell prints it once the table has gained the columns that it
/// lacked: the cells that it had, then the default of each column after them.
std::string Migrated(const TableSchema& schema, std::string cells) {
  // One bar separates two cells, so "1|2" counts as two, and the defaults are taken from the third
  // column on.
  const size_t had = std::ranges::count(cells, '|') + 1;
  for (const Column& column : schema.columns.subspan(had))
    cells += "|" + std::string(column.sqlDefault);
  return cells + "\n";
}

TEST_F(PlayerTables, AnOlderDatabaseGainsItsColumnsWithItsRowsIntact) {
  // These tables are made before the first Start. They cover rows that lack columns, a table
  // without its single row, and a column that the schema does not know.
  Shell(R"(
    CREATE TABLE player_booster ( id INTEGER PRIMARY KEY NOT NULL, type_id INTEGER NOT NULL );
    INSERT INTO player_booster VALUES (1, 2), (2, 1);
    CREATE TABLE player_info ( id INTEGER PRIMARY KEY NOT NULL );
    INSERT INTO player_info VALUES (1);
    CREATE TABLE player_analytics ( id INTEGER PRIMARY KEY NOT NULL );
    CREATE TABLE player_consecutive_clear_count ( id INTEGER PRIMARY KEY, count, from_the_future );
    INSERT INTO player_consecutive_clear_count VALUES (1, 4, 5);)");
  Start();
  EXPECT_EQ(
      Shell("SELECT * FROM player_booster;"),
      Migrated(PlayerBoosterDTO::Schema(), "1|2") + Migrated(PlayerBoosterDTO::Schema(), "2|1"));
  EXPECT_EQ(Shell("SELECT * FROM player_analytics;"), Migrated(PlayerAnalyticsDTO::Schema(), "1"));
  EXPECT_EQ(info.Value()->OldAppVersion, "0.0.0");
  EXPECT_EQ(info.Value()->FirstAppVersion, "0");
  EXPECT_EQ(db.Player.PlayerConsecutiveClearCount.Value()->Count, 4);
}

TEST_F(PlayerTables, AMigrationThatFailsRefusesTheStart) {
  // The comparison of bytes matters here: a column added before the failing step must not stay in
  // the file.
  Shell("CREATE TABLE player_booster ( id INTEGER PRIMARY KEY, is_initial_count );");
  ExpectStartRefused();
}

TEST_F(PlayerTables, AnotherKeyRefusesTheStart) {
  Start();
  // This encrypts the file anew under another key, so the key that Start uses no longer opens it.
  Shell("PRAGMA rekey = 'another';");
  ExpectStartRefused();
}

TEST_F(PlayerTables, DamageAnywhereRefusesTheStart) {
  Start();
  for (int i = 0; i < 50; ++i) AddEvent(std::string(100, 'e'));
  events.SaveAll();
  // With the row gone, a start that overlooked the damage would seed the table, and the changed
  // bytes would give it away.
  Shell("DELETE FROM player_info;");  // Which a start would write anew.

  const size_t size = file_size(file);
  // One byte is damaged in each stretch of 1024. It is flipped back before the next pass, so a
  // refusal is owed to that one byte, and the file is whole again before it is cut short below.
  for (size_t offset = 500; offset < size; offset += 1024) {
    SCOPED_TRACE(offset);
    FlipByte(offset);
    ExpectStartRefused();
    FlipByte(offset);
  }
  resize_file(file, size - 1024);
  ExpectStartRefused();
}

TEST_F(PlayerTables, ATableThatBreaksOffIsNotTakenForAShortOne) {
  Start();
  for (int i = 0; i < 50; ++i) AddEvent(std::string(100, 'e'));
  events.SaveAll();
  // The damage comes after Start, so it is the reading of the table that has to notice it. The
  // rows already in memory must survive the failed read, which the count of 50 checks.
  FlipByte(file_size(file) - 500);

  EXPECT_THROW(events.Record2Cache(), StartError);
  EXPECT_EQ(events.Values().size(), 50u);
}

TEST_F(PlayerTables, ADroppedTableIsEmptyUntilItIsWrittenAgain) {
  Start();
  events.Save(AddEvent("a"));
  EXPECT_TRUE(sql.DropTable(events.TableName()));
  EXPECT_FALSE(sql.DropTable(events.TableName()));
  events.Record2Cache();
  EXPECT_TRUE(events.Values().empty());
  // Saving makes the dropped table again. The new row has id 1, as the cache was emptied by the
  // read before it.
  events.Save(AddEvent("b"));
  EXPECT_EQ(Shell("SELECT * FROM player_analytics_sent_event;"), "1|b\n");
}

TEST_F(PlayerTables, WithoutAKeyNothingIsWrittenInTheClear) {
  // Start has not been called in this test, so the save has to fail without even creating the
  // file.
  EXPECT_FALSE(info.SaveAll());
  EXPECT_FALSE(exists(file));
}

TEST_F(PlayerTables, AWriteThatFailsIsAllOrNothing) {
  Start();
  for (int i = 0; i < 500; ++i) AddEvent(std::string(100, 'e'));
  {
    // The limit leaves room for 4096 more bytes, while 500 names of 100 characters need at least
    // 50000, so the write breaks off part of the way. The inner block ends the limit before the
    // second try.
    const FullDisk full(file_size(file) + 4096);
    EXPECT_FALSE(events.SaveAll());
  }
  EXPECT_THAT(driver.TakeErrors(),
              testing::ElementsAre(testing::HasSubstr("player_analytics_sent_event")));
  EXPECT_EQ(sql.CountAllData(events.TableName()), 0);
  EXPECT_TRUE(events.SaveAll());
  EXPECT_EQ(sql.CountAllData(events.TableName()), 500);
}

TEST_F(PlayerTables, SavesMadeTogetherAreKeptTogetherOrNotAtAll) {
  Start();
  // Runs a step between two saves that share one SaveTogether, so that a failure comes when the
  // first save has been made and the second has not.
  const auto saveTwo = [&](const std::function<void()>& between) {
    return sql.SaveTogether([&] {
      events.Save(AddEvent("first"));
      between();
      events.Save(AddEvent("second"));
    });
  };
  EXPECT_FALSE(saveTwo([&] { sql.ExecuteWithTransaction("INSERT INTO nowhere VALUES (1);"); }));
  // An exception passes through to the caller, but the save made before it is undone all the same.
  EXPECT_THROW(saveTwo([] { throw std::runtime_error("half-way"); }), std::runtime_error);
  EXPECT_EQ(sql.CountAllData(events.TableName()), 0);
  // The rows of the two that were not kept are still in memory, and go with the next save.
  EXPECT_TRUE(saveTwo([] {}));
  // The failed statement did not stop the first call, which added two rows. The throw left the
  // second call with one, and the last call added two: 2 + 1 + 2 = 5.
  EXPECT_EQ(sql.CountAllData(events.TableName()), 5);
}

TEST_F(PlayerTables, AFailedSaveIsToldAndTheNextOneThatSucceedsCatchesUp) {
  using enum SQLiteHelper::SaveFailure;
  Start();
  std::vector<SQLiteHelper::SaveFailure> failures;
  sql.OnSaveFailed().Subscribe(owner, [&](auto failure) { failures.push_back(failure); });
  info.Value()->CurrentStageNum = 7;
  ASSERT_TRUE(info.SaveAll());
  {
    // With no room at all both saves fail, and each is reported once, which makes the two entries
    // checked below. The stage number 8 stays in memory, while the file still says 7.
    const FullDisk full(0);
    info.Value()->CurrentStageNum = 8;
    EXPECT_FALSE(info.SaveAll());
    events.Save(AddEvent("while full"));
  }
  EXPECT_THAT(failures, testing::ElementsAre(NoSpace, NoSpace));
  EXPECT_EQ(Shell("SELECT current_stage_num FROM player_info;"), "7\n");

  // Any table's write brings along all that the others have not stored yet.
  EXPECT_TRUE(db.Player.PlayerAnalytics.SaveAll());
  EXPECT_EQ(Shell("SELECT current_stage_num FROM player_info;"
                  "SELECT event_name FROM player_analytics_sent_event;"),
            "8\nwhile full\n");
  EXPECT_EQ(failures.size(), 2u);
}

TEST_F(PlayerTables, ATableThatRefusesEveryWriteHoldsUpNoOther) {
  Start();
  int failures = 0;
  sql.OnSaveFailed().Subscribe(owner, [&](auto) { ++failures; });
  // Both triggers are needed so that the table refuses a row whether it is inserted or updated.
  // ABORT undoes the one statement and leaves the transaction open, so the other tables can still
  // be stored.
  Shell(
      "CREATE TRIGGER refuse_insert BEFORE INSERT ON player_analytics_sent_event "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END;"
      "CREATE TRIGGER refuse_update BEFORE UPDATE ON player_analytics_sent_event "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
  events.Save(AddEvent("refused"));

  // Every later save tries the refused table again and keeps the rest. As that table is only
  // bookkeeping, the player loses nothing and is told nothing; the developer hears of each try.
  info.Value()->CurrentStageNum = 2;
  EXPECT_TRUE(info.SaveAll());
  EXPECT_TRUE(sql.SaveTogether([&] {
    db.Player.PlayerBooster.Save(AddBooster());
    info.Value()->Coin = 5;
    info.SaveAll();
  }));
  EXPECT_EQ(failures, 0);
  // Three tries give three errors: the event's own save, info.SaveAll and the SaveTogether, which
  // counts once although it holds two saves.
  EXPECT_THAT(driver.TakeErrors(),
              testing::ElementsAre(testing::HasSubstr("player_analytics_sent_event (refused)"),
                                   testing::HasSubstr("player_analytics_sent_event (refused)"),
                                   testing::HasSubstr("player_analytics_sent_event (refused)")));
  EXPECT_EQ(Shell("SELECT current_stage_num, coin FROM player_info;"
                  "SELECT count(*) FROM player_booster;"
                  "SELECT count(*) FROM player_analytics_sent_event;"),
            "2|5\n1\n0\n");

  // Once it takes writes, the table is made good whole, with the next save of any table.
  Shell("DROP TRIGGER refuse_insert; DROP TRIGGER refuse_update;");
  EXPECT_TRUE(db.Player.PlayerAnalytics.SaveAll());
  EXPECT_EQ(Shell("SELECT event_name FROM player_analytics_sent_event;"), "refused\n");
  EXPECT_EQ(failures, 0);
}

TEST_F(PlayerTables, ASaveThatATableRefusesIsOwedWholeAndHoldsUpOnlyTheSavesThatShareATable) {
  Start();
  int failures = 0;
  sql.OnSaveFailed().Subscribe(owner, [&](auto) { ++failures; });
  auto& streak = db.Player.PlayerConsecutiveClearCount;
  // Reads the file and not the caches. The last line is empty while there are no events, because
  // group_concat over no rows gives null.
  const auto stored = [&] {
    return Shell(
        "SELECT current_stage_num, coin FROM player_info;"
        "SELECT count FROM player_consecutive_clear_count;"
        "SELECT count(*) FROM player_booster;"
        "SELECT group_concat(event_name) FROM player_analytics_sent_event;");
  };
  {
    const RefusedTable refused("player_consecutive_clear_count");
    // As a win: the stage, the streak, and which event was sent, which is only bookkeeping.
    EXPECT_FALSE(sql.SaveTogether([&] {
      events.Save(AddEvent("Clear:0001"));
      info.Value()->CurrentStageNum = 2;
      info.SaveAll();
      streak.Value()->Count = 1;
      streak.SaveAll();
    }));
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(stored(), "0|0\n0\n0\n\n");

    // A save of a table that the owed one holds waits with it. One of other tables is kept, and
    // brings the bookkeeping along.
    info.Value()->Coin = 5;
    // player_info is part of the owed save, so the coins cannot be stored ahead of the stage
    // number, and both stay 0 in the file.
    EXPECT_FALSE(info.SaveAll());
    // The booster is stored, yet the count of failures still rises to 3, since a save remains
    // owed.
    db.Player.PlayerBooster.Save(AddBooster());
    EXPECT_EQ(stored(), "0|0\n0\n1\nClear:0001\n");
    EXPECT_EQ(failures, 3);
  }

  // Once the table takes writes, the next save of any player table stores all that is owed.
  db.Player.PlayerBooster.Save(AddBooster());
  EXPECT_EQ(stored(), "2|5\n1\n2\nClear:0001\n");
  EXPECT_EQ(failures, 3);
}

TEST_F(PlayerTables, AFailureThatNobodyLooksAtStillUndoesTheWholeTransaction) {
  Start();
  EXPECT_FALSE(sql.Transaction([&] {
    // The result of the inner save is dropped, and the body returns true in spite of the failed
    // DELETE. The outer transaction must still report false and take the event back.
    sql.SaveTogether([&] { events.Save(AddEvent("lost")); });
    sql.ExecuteWithTransaction("DELETE FROM no_such_table;");
    return true;
  }));
  EXPECT_EQ(sql.CountAllData(events.TableName()), 0);
}

TEST_F(PlayerTables, AProcessKilledInTheMiddleOfAWriteLeavesTheOldRows) {
  Start();
  events.Save(AddEvent("kept"));
  const size_t size = file_size(file);

  // The child works on its own copy of the memory, so its rows never reach the parent's cache; the
  // file is what they share.
  if (fork() == 0) {
    // More than the library keeps in memory, so that the file itself is half written.
    events.Value()->EventName = "lost";
    // 4000 names of 2000 characters come to about 8 MB.
    for (int i = 0; i < 4000; ++i) AddEvent(std::string(2000, 'e'));
    // The kill comes after the rows are written and before the transaction ends, so nothing is
    // committed.
    sql.Transaction([&] { return events.SaveAll() && raise(SIGKILL); });
    // Reached if the save fails. It ends the child at once, so that it does not go on to run the
    // remaining tests as a second test process.
    _exit(1);
  }
  wait(nullptr);
  // The file must have grown, or the kill came too early to leave a half-written file, and the
  // checks below would prove nothing.
  ASSERT_GT(file_size(file), size);

  Start();
  ASSERT_EQ(events.Values().size(), 1u);
  EXPECT_EQ(events.Value()->EventName, "kept");
}

}  // namespace
}  // namespace pellow::test
