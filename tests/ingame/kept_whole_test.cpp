// What one win earns is stored whole or not at all, whichever table refuses its part, and what a
// refused save left owed is stored whole once the file takes it. A pause binds no table to another,
// and bookkeeping that cannot be stored is never told as lost progress.
#include <gmock/gmock.h>

#include <ostream>

#include "database/sqlite_helper.h"
#include "foundation/popup_manager.h"
#include "services/daily_mission_service.h"
#include "services/player_service.h"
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
    Earned kept = GetParam().isBookkeeping ? won : before;
    kept.clearsSent = before.clearsSent;
    EXPECT_EQ(Stored(), kept);
    // The player is told only of what they could lose, and the developer of bookkeeping.
    EXPECT_EQ(failures, GetParam().isBookkeeping ? 0 : 1);
    EXPECT_THAT(game.TakeErrors(),
                testing::Conditional(GetParam().isBookkeeping, testing::Not(testing::IsEmpty()),
                                     testing::IsEmpty()));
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

/// A table that refuses every write from before a pause to the end of the play after it, and a
/// change to its cache that only the pause stores.
struct HeldRefusal {
  const char* table;
  std::function<void(PlayerModel&)> change;
  std::function<int64_t()> stored;  ///< What the file holds of what `change` changes.
  int64_t changed = 1;              ///< By how much `change` changes it.
  bool isBookkeeping = false;       ///< Its failure is not told to the player.

  friend void PrintTo(const HeldRefusal& refusal, std::ostream* out) { *out << refusal.table; }
};

int64_t StoredNumber(const char* table, const char* column) {
  return std::get<int64_t>(SQLiteHelper::I()->GetAllData(table)[0][column]);
}

class APause : public testing::TestWithParam<HeldRefusal> {};

// A pause is nothing that the player did, so it stores each table on its own: one that refuses its
// write holds up no win and no setting that does not write it, for as long as it refuses, and is
// stored once it takes writes again.
TEST_P(APause, BindsNoTableToTheWinsAndSettingsAfterIt) {
  Game game({.board = "111|1|", .stage = 6});
  int failures = 0;
  SQLiteHelper::I()->OnSaveFailed().Subscribe(game.Spawn(), [&](auto) { ++failures; });
  const int64_t unchanged = GetParam().stored();
  const bool sound = PlayerService::I()->Sound();
  {
    const RefusedTable refused(GetParam().table);
    GetParam().change(DBModel::I()->Player);
    game.SetPaused(true);
    game.SetPaused(false);
    EXPECT_EQ(failures > 0, !GetParam().isBookkeeping);
    if (failures > 0) {
      game.StepUntil([&] { return game.CanPress("Yes"); });
      game.Press("Yes");
      game.StepUntil([] { return QXPopupManager::I()->PopupCount() == 0; });
    }

    const Earned before = Stored();
    game.WinStage();
    PlayerService::I()->SwitchEnableSound();
    const Earned after = Stored();
    EXPECT_EQ(after.stage, 7);
    EXPECT_EQ(after.skins, before.skins);  // So the win does not need the table that refuses.
    EXPECT_EQ(after.streak, before.streak + 1);
    EXPECT_EQ(after.clearsSent, before.clearsSent + 1);
    EXPECT_EQ(StoredNumber("player_info", "enable_sound"), !sound);
    EXPECT_EQ(GetParam().stored(), unchanged);
    EXPECT_THAT(game.TakeErrors(),
                testing::Conditional(GetParam().isBookkeeping, testing::Not(testing::IsEmpty()),
                                     testing::IsEmpty()));
  }
  game.SetPaused(true);
  EXPECT_EQ(GetParam().stored(), unchanged + GetParam().changed);
  EXPECT_EQ(StoredNumber("player_info", "current_stage_num"), 7);
}

INSTANTIATE_TEST_SUITE_P(
    EachTableItStoresButTheProfile, APause,
    testing::Values(
        HeldRefusal{"player_skin",
                    [](PlayerModel& player) {
                      PlayerSkinDTO& skin = AppendRow(player.PlayerSkin);
                      skin.SkinId = 999;
                      skin.IsAcquired = true;
                    },
                    [] { return std::ssize(SQLiteHelper::I()->GetAllData("player_skin").Rows); }},
        HeldRefusal{"player_analytics",
                    [](PlayerModel& player) { player.PlayerAnalytics.Value()->AppStartCount += 5; },
                    [] { return StoredNumber("player_analytics", "app_start_count"); }, 5,
                    /*isBookkeeping=*/true}),
    [](const auto& info) { return std::string(info.param.table); });

// Which events were sent is bookkeeping, which the player cannot lose: it is not told as lost
// progress at the start of a stage, nor after a win, and the developer hears of it.
TEST(Bookkeeping, ThatCannotBeStoredIsLoggedAndNotToldToThePlayer) {
  Game game({.board = "111|1|", .stage = 6});
  int failures = 0;
  SQLiteHelper::I()->OnSaveFailed().Subscribe(game.Spawn(), [&](auto) { ++failures; });
  const RefusedTable refused("player_analytics_sent_event");
  game.WinStage();
  game.FinishResult();
  ASSERT_THAT(game.Events(), testing::Contains("Unique_Start:0007"));
  game.StepSeconds(1);
  EXPECT_EQ(QXPopupManager::I()->PopupCount(), 0);
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(StoredNumber("player_info", "current_stage_num"), 7);
  const std::vector<std::string> errors = game.TakeErrors();
  EXPECT_THAT(errors, testing::Not(testing::IsEmpty()));
  EXPECT_THAT(errors, testing::Each(testing::HasSubstr("player_analytics_sent_event")));
}

}  // namespace
}  // namespace pellow::test
