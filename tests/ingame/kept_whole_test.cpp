// What one win earns is stored whole or not at all, whichever table refuses its part, and what a
// refused save left owed is stored whole once the file takes it.
#include <gmock/gmock.h>

#include <ostream>

#include "database/sqlite_helper.h"
#include "services/daily_mission_service.h"
#include "support/game.h"
#include "support/refused_table.h"

namespace pellow::test {
namespace {

/// What the file holds of all that the win of the test's stage earns.
struct Earned {
  int64_t stage = 0, streak = 0, clears = 0, missionProgress = 0, skins = 0, clearsSent = 0;

  bool operator==(const Earned&) const = default;
  friend void PrintTo(const Earned& e, std::ostream* out) {
    *out << "stage " << e.stage << ", streak " << e.streak << ", clear_stage " << e.clears
         << ", mission progress " << e.missionProgress << ", skins " << e.skins << ", clears sent "
         << e.clearsSent;
  }
};

Earned Stored() {
  SQLiteHelper& sql = *SQLiteHelper::I();
  const auto number = [](const DataRow& row, const char* column) {
    return std::get<int64_t>(row[column]);
  };
  Earned stored{.stage = number(sql.GetAllData("player_info")[0], "current_stage_num"),
                .streak = number(sql.GetAllData("player_consecutive_clear_count")[0], "count"),
                .skins = std::ssize(sql.GetAllData("player_skin").Rows)};
  for (const DataRow& key : sql.GetAllData("player_mission_key").Rows) {
    if (key["mission_key"] == DataValue("clear_stage")) stored.clears = number(key, "total_count");
  }
  for (const DataRow& mission : sql.GetAllData("player_daily_mission").Rows) {
    stored.missionProgress += number(mission, "progress_count");
  }
  for (const DataRow& event : sql.GetAllData("player_analytics_sent_event").Rows) {
    stored.clearsSent += std::get<std::string>(event["event_name"]).starts_with("Clear:");
  }
  return stored;
}

struct Refusal {
  const char* table;
  bool isBookkeeping = false;  ///< The win is kept without it.

  friend void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.table; }
};

class AWin : public testing::TestWithParam<Refusal> {};

// The win of stage 7 takes the stage, the streak, the mission keys, the day's missions and the gift
// skin that it completes, and is told as a sent clear.
TEST_P(AWin, IsStoredWholeOrNotAtAllAndMadeGoodAtTheQuit) {
  Game game({.board = "111|1|",
             .stage = 7,
             .parameters = {{"mission_daily_start_stage_index", 1}},
             .edit = [](DBModel&) { DailyMissionService::I()->SetEnable(true); }});
  int failures = 0;
  SQLiteHelper::I()->OnSaveFailed().Subscribe(game.Spawn(), [&](auto) { ++failures; });
  const Earned before = Stored();
  const Earned won{.stage = 8,
                   .streak = before.streak + 1,
                   .clears = before.clears + 1,
                   .missionProgress = before.missionProgress + 3,
                   .skins = before.skins + 1,
                   .clearsSent = before.clearsSent + 1};
  {
    const RefusedTable refused(GetParam().table);
    game.WinStage();
    EXPECT_EQ(failures, 1);
    Earned kept = GetParam().isBookkeeping ? won : before;
    kept.clearsSent = before.clearsSent;
    EXPECT_EQ(Stored(), kept);
  }
  // A quit pauses first.
  game.SetPaused(true);
  EXPECT_EQ(Stored(), won);
}

INSTANTIATE_TEST_SUITE_P(
    EachTableItTakes, AWin,
    testing::Values(Refusal{"player_info"}, Refusal{"player_consecutive_clear_count"},
                    Refusal{"player_mission_key"}, Refusal{"player_daily_mission"},
                    Refusal{"player_daily_mission_info"}, Refusal{"player_skin"},
                    Refusal{"player_analytics_sent_event", /*isBookkeeping=*/true}),
    [](const auto& info) { return std::string(info.param.table); });

}  // namespace
}  // namespace pellow::test
