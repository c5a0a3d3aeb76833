/*
 * Checks the daily missions together with the key counters that feed them. A clear is reserved as
 * an action and counts when the reserved actions are executed; Progress then reads what the
 * missions made of it. Most tests share a small table of two groups, one for each day in turn, and
 * move the clock by hand to bring on the next day. The tests on storage compare the database with
 * the rows in memory, both written out as the same kind of text.
 */
#include <gmock/gmock.h>

#include "database/sqlite_helper.h"
#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "services/daily_mission_service.h"
#include "services/mission_key_service.h"
#include "support/game.h"
#include "support/refused_table.h"

namespace pellow::test {
namespace {

using namespace std::chrono;
using testing::ElementsAre;
using testing::IsEmpty;

// Day 1 asks for two clears today and three in all; day 2 asks for the same two clears.
void FillMissions(DBModel& db) {
  // Without this the missions of the regular master data would be counted along with these three.
  ClearRows(db.Game.DailyMission);
  const auto add = [&](int group, int id, const char* countType, int target) {
    DailyMissionDTO& mission = AppendRow(db.Game.DailyMission);
    mission.GroupId = group;
    mission.MissionId = id;
    mission.MissionKey = MissionKey::Clear_Stage;
    mission.CountType = countType;
    mission.ClearCount = target;
  };
  add(1, 10, "Daily", 2);
  add(1, 11, "Total", 3);
  add(2, 10, "Daily", 2);
}

// Constant because the tests share it; one that needs another parameter changes a copy.
const GameOptions kOptions{.scene = kEmptyScene, .edit = FillMissions};

DailyMissionService& Missions() { return *DailyMissionService::I(); }
MissionKeyService& Keys() { return *MissionKeyService::I(); }

void ReserveClear() {
  // AddKey runs only when the reserved actions are executed, so a reserved clear can still be
  // dropped without a trace.
  Keys().ReserveKey([] { Keys().AddKey(MissionKey::Clear_Stage, true, false, 1); });
}

// Each clear is executed before the next is reserved, so they count one by one. A count of zero or
// less does nothing.
void ClearStages(int count) {
  while (count-- > 0) {
    ReserveClear();
    Keys().ExecuteReservedActions();
  }
}

// In the order of the missions: on day 1 the daily mission 10 comes first, then the total of
// mission 11.
std::vector<int> Progress() {
  std::vector<int> counts;
  for (const MissionData& data : Missions().GetDailyMissions())
    counts.push_back(data.ProgressCount);
  return counts;
}

void SetClock(int day, seconds time) { Clock::SetLocalNow(local_days(2026y / March / day) + time); }

TEST(DailyMissions, CountClearsAndSurviveARestart) {
  const Installation installation;
  installation.Launch(kOptions, [](Game& game) {
    EXPECT_THAT(Progress(), IsEmpty());
    Missions().SetEnable(true);
    // This clear is dropped before it is executed, so the next one brings both missions to 1 and
    // not to 2.
    ReserveClear();
    Keys().ClearReservedActions();
    ClearStages(1);
    EXPECT_THAT(Progress(), ElementsAre(1, 1));

    // Makes four clears in all. Progress stops at the targets 2 and 3, while the key itself goes
    // on to 4, as the second launch shows. The events must come once although the clears continue
    // past the target.
    ClearStages(3);
    EXPECT_THAT(game.Events(), testing::Contains("DailyMissionClear:0010").Times(1));
    EXPECT_THAT(game.Events(), testing::Contains("DailyMissionClearDay:0001").Times(1));
    // One reward of two does not finish the day. With 11 it is finished, and the unknown id 77
    // does no harm.
    Missions().SetRewardReceived({10});
    EXPECT_FALSE(Missions().IsReceiveTodayReward());
    Missions().SetRewardReceived({11, 77});
  });
  installation.Launch(kOptions, [](Game&) {
    EXPECT_THAT(Progress(), ElementsAre(2, 3));
    EXPECT_TRUE(Missions().IsReceiveTodayReward());
    EXPECT_EQ(Keys().GetCount(MissionKey::Clear_Stage), 4);
  });
}

TEST(DailyMissions, RollOverAtMidnight) {
  Game game(kOptions);
  Missions().SetEnable(true);
  ClearStages(3);
  Missions().SetRewardReceived({10, 11});

  // One second before midnight, still within the day of the clears, so nothing may be reset.
  SetClock(14, 24h - 1s);
  Missions().UpdateProgressAll();
  EXPECT_THAT(Progress(), ElementsAre(2, 3));
  // The one second that is left, and a minute on top of it.
  EXPECT_EQ(Missions().GetNextUpdateTime(), 61);

  // Carries the clock from 23:59:59 across midnight.
  game.StepSeconds(1.1f);
  Missions().UpdateProgressAll();
  EXPECT_EQ(Missions().GetDay(), 2);
  // Day 2 has a single mission. It shares the id 10 with one from day 1, whose progress and
  // received reward must not carry over.
  EXPECT_THAT(Progress(), ElementsAre(0));
  EXPECT_FALSE(Missions().IsReceiveTodayReward());
  EXPECT_FALSE(Missions().GetDailyMissions()[0].IsReceiveReward);

  // Days away count as one, after which the groups come round; the total still stands.
  SetClock(20, 9h);
  ClearStages(1);
  // From the 15th to the 20th the day goes only from 2 to 3, and with two groups day 3 is the
  // first group again. Its daily mission starts over with this one clear.
  EXPECT_EQ(Missions().GetDay(), 3);
  EXPECT_THAT(Progress(), ElementsAre(1, 3));
}

/// The day of the missions and the progress of each, from these rows of the two tables.
std::string Day(const std::vector<DataRow>& info, const std::vector<DataRow>& missions) {
  // Throws when the column does not hold an integer, so a wrong type fails the test instead of
  // reading as 0.
  const auto number = [](const DataRow& row, const char* column) {
    return std::get<int64_t>(row[column]);
  };
  std::string day = Format("day {0} since {1}", number(info.at(0), "group_index"),
                           number(info.at(0), "last_update_time"));
  for (const DataRow& mission : missions) {
    day += Format("; mission {0}: {1} since {2}", number(mission, "mission_id"),
                  number(mission, "progress_count"), number(mission, "last_update_time"));
  }
  return day;
}

// The same text as DayInMemory gives, but read from the database, so the two can be compared as
// they are.
std::string StoredDay() {
  SQLiteHelper& sql = *SQLiteHelper::I();
  return Day(sql.GetAllData("player_daily_mission_info").Rows,
             sql.GetAllData("player_daily_mission").Rows);
}

std::string DayInMemory() {
  const PlayerModel& player = DBModel::I()->Player;
  return Day(player.PlayerDailyMissionInfo.CachedRows(), player.PlayerDailyMission.CachedRows());
}

TEST(DailyMissions, BeginANewDayWithItsMissionsOrNotAtAll) {
  Game game(kOptions);
  // Beginning on the 1st makes the date and the number of the mission day the same, so `day` can
  // serve as both below.
  SetClock(1, 9h);
  Missions().SetEnable(true);
  ClearStages(1);
  int day = 1;
  // Each table is refused in turn, because a failure at either one must leave both as they were.
  for (const char* table : {"player_daily_mission_info", "player_daily_mission"}) {
    SCOPED_TRACE(table);
    const std::string before = StoredDay();
    {
      // Lasts to the end of the block. Meanwhile the game moves on to the new day in memory, but
      // the database must keep the old day in both tables.
      const RefusedTable refused(table);
      SetClock(++day, 9h);
      Missions().UpdateProgressAll();
      EXPECT_EQ(Missions().GetDay(), day);
      EXPECT_EQ(StoredDay(), before);
    }
    // A pause, as at a quit, stores the new day whole.
    game.SetPaused(true);
    game.SetPaused(false);
    // The refusal is over by the time of the pause, so this store succeeds and the two sides agree
    // again.
    EXPECT_EQ(StoredDay(), DayInMemory());
    // The space after the number keeps day 2 from matching day 20.
    EXPECT_THAT(StoredDay(), testing::StartsWith(Format("day {0} ", day)));
  }
}

TEST(DailyMissions, StandStillInMaintenanceWhileTheKeysCountOn) {
  GameOptions options = kOptions;
  options.parameters["mission_daily_maintenance"] = 1;
  Game game(options);
  Missions().SetEnable(true);
  SetClock(15, 9h);
  ClearStages(2);
  // The clock has moved and two clears were made, yet there is no progress and the day stays 1.
  // Only the key counter went on.
  EXPECT_THAT(Progress(), IsEmpty());
  EXPECT_EQ(Missions().GetDay(), 1);
  EXPECT_EQ(Keys().GetCount(MissionKey::Clear_Stage), 2);
}

TEST(DailyMissions, AreNoneWhenTheTableIsEmpty) {
  Game game({.scene = kEmptyScene, .edit = [](DBModel& db) { ClearRows(db.Game.DailyMission); }});
  Missions().SetEnable(true);
  ClearStages(1);
  EXPECT_THAT(Progress(), IsEmpty());
  EXPECT_FALSE(Missions().IsEnableShowDailyMission(1000));
}

TEST(DailyMissions, NeverCountForACountTypeThatIsNoName) {
  Game game({.scene = kEmptyScene, .edit = [](DBModel& db) {
               FillMissions(db);
               // This is mission 10 of the first group. It stays in the list with a count of 0,
               // while mission 11 beside it counts both clears.
               db.Game.DailyMission.Values().front()->CountType = "1";
             }});
  Missions().SetEnable(true);
  ClearStages(2);
  EXPECT_THAT(Progress(), ElementsAre(0, 2));
}

TEST(MissionKeys, KeepARunASumAndAMaximum) {
  Game game(kOptions);
  const auto counts = [] {
    using enum MissionCountType;
    return std::vector{Keys().GetCount("k", Continue), Keys().GetCount("k", Total),
                       Keys().GetCount("k", Max)};
  };
  // The third argument says whether the run goes on. Without it the run starts again, so 2 and
  // then 5 leave 5, and the 1 that continues makes 6. The total is 2 + 5 + 1 = 8, and the maximum
  // is the largest single amount, 5, not the longest run.
  Keys().AddKey("k", true, false, 2);
  Keys().AddKey("k", true, false, 5);
  Keys().AddKey("k", true, true, 1);
  EXPECT_THAT(counts(), ElementsAre(6, 8, 5));
  // With false as the second argument the 9 is not counted anywhere; it only ends the run.
  Keys().AddKey("k", false, true, 9);
  EXPECT_THAT(counts(), ElementsAre(0, 8, 5));
  Keys().ResetKeyAll();
  EXPECT_THAT(counts(), ElementsAre(0, 0, 0));
}

}  // namespace
}  // namespace pellow::test
