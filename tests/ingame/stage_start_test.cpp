/*
 * Starts stages and checks what a start, a win, a game over, a long pause or a lost network does
 * to the progress, the events and the scene. Each test sets up a `Game`, plays through it or
 * publishes a message on the `Broker`, and then reads the services. Limits and faults are made by
 * editing the database model through `edit`: numbers below one, numbers at the top of their range
 * and emptied stage tables. A stage that cannot be built has to lead home and leave the progress
 * as it was.
 */
#include <gmock/gmock.h>

#include <array>
#include <climits>

#include "engine/core/scenes.h"
#include "engine/flow/broker.h"
#include "foundation/popup_manager.h"
#include "foundation/time_util.h"
#include "puzzle/presenter/sort_puzzle_presenter.h"
#include "services/consecutive_clear_service.h"
#include "services/daily_mission_service.h"
#include "services/mission_key_service.h"
#include "services/player_service.h"
#include "services/rows.h"
#include "services/stage_service.h"
#include "support/game.h"

namespace pellow::test {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

TEST(Stage, IsRecordedOnceHoweverOftenClearArrives) {
  Game game({.board = "111|1|"});
  EXPECT_EQ(game.TextOf("StageTitle"), "Level\n41");
  game.WinStage();
  // The win has already been recorded, so this second "Clear" must change nothing: the stage stays
  // at 42 and each event is sent once.
  Broker::Publish<std::string>("Clear");

  EXPECT_EQ(PlayerService::I()->CurrentStageNum(), 42);
  EXPECT_EQ(ConsecutiveClearService::I()->ConsecutiveClearCount(), 1);
  EXPECT_THAT(game.Events(), Contains("Start:0041").Times(1));
  EXPECT_THAT(game.Events(), Contains("Clear:0041").Times(1));
}

TEST(Stage, NumbersBelowOneInTheFileAreTheFirstStage) {
  Game game({.edit = [](DBModel& db) {
    PlayerInfoDTO& info = OnlyRow(db.Player.PlayerInfo);
    // A stage of -5 and a special order of 0 are both taken as 1, and a streak of -3 as 0. The win
    // then counts on from there, to stage 2 and streak 1.
    info.CurrentStageNum = -5;
    info.PlayerCurrentSpecialStageOrder = 0;
    OnlyRow(db.Player.PlayerConsecutiveClearCount).Count = -3;
  }});
  EXPECT_EQ(ConsecutiveClearService::I()->ConsecutiveClearCount(), 0);
  EXPECT_EQ(Scenes::ActiveName(), "InGame");
  EXPECT_EQ(PlayerService::I()->PlayerCurrentSpecialStageOrder(), 1);
  game.WinStage();
  EXPECT_EQ(PlayerService::I()->CurrentStageNum(), 2);
  EXPECT_EQ(ConsecutiveClearService::I()->ConsecutiveClearCount(), 1);
  EXPECT_THAT(game.Events(), IsSupersetOf({"Start:0001", "Clear:0001"}));
}

// Adding one to an `INT_MAX` is undefined for a signed number, so each counter that the win moves
// has to stay at its limit.
TEST(Stage, PastTheLastGoesOnAtTheHighestNumberWithoutWrappingRound) {
  Game game({.scene = "InGame", .edit = [](DBModel& db) {
               PlayerInfoDTO& info = OnlyRow(db.Player.PlayerInfo);
               info.CurrentStageNum = INT_MAX;
               info.ClearCountForReview = INT_MAX;
               OnlyRow(db.Player.PlayerConsecutiveClearCount).Count = INT_MAX;
               PlayerDailyMissionInfoDTO& day = OnlyRow(db.Player.PlayerDailyMissionInfo);
               day.GroupIndex = INT_MAX;
               // An update time of 0 lies far in the past, so a new day is due and the day's
               // number is really asked to go up.
               day.LastUpdateTime = 0;
               PlayerMissionKeyDTO& key = AppendRow(db.Player.PlayerMissionKey);
               key.MissionKey = MissionKey::Clear_Stage;
               // Dated now, the daily count belongs to today and is not started afresh, so the win
               // has to add to a count that is already full.
               key.DailyCountUpdateTime = QXTimeUtil::GetNow();
               key.DailyCount = INT_MAX;
               key.TotalCount = INT_MAX;
             }});
  game.WinStage();
  EXPECT_EQ(PlayerService::I()->CurrentStageNum(), INT_MAX);
  EXPECT_EQ(ConsecutiveClearService::I()->ConsecutiveClearCount(), INT_MAX);
  EXPECT_EQ(OnlyRow(DBModel::I()->Player.PlayerInfo).ClearCountForReview, INT_MAX);
  EXPECT_EQ(DailyMissionService::I()->GetDay(), INT_MAX);
  using enum MissionCountType;
  EXPECT_EQ(MissionKeyService::I()->GetCount(MissionKey::Clear_Stage, Daily), INT_MAX);
  EXPECT_EQ(MissionKeyService::I()->GetCount(MissionKey::Clear_Stage, Total), INT_MAX);
}

TEST(SpecialStage, MovesItsOrderOnAtTheStartAndLeavesTheNormalOneAlone) {
  Game game({.board = "1111|1|", .capacity = 5, .special = true});
  // The order has gone from 1 to 2 before the stage is won. The win then leaves the normal stage
  // at 41.
  EXPECT_EQ(PlayerService::I()->PlayerCurrentSpecialStageOrder(), 2);
  game.WinStage();

  EXPECT_FALSE(PlayerService::I()->IsSpecialLevel());
  EXPECT_EQ(PlayerService::I()->CurrentStageNum(), 41);
  EXPECT_THAT(game.Events(), IsSupersetOf({"SpStart:0001", "SpClear:0001"}));
}

TEST(Stage, StartsOverOnGameOver) {
  Game game({.board = "21|1|"});
  // The two taps are a move from the first bolt to the second, so the board has to be dealt again
  // to read "21|1|" at the end.
  game.TapBolts({0, 1});
  Broker::Publish<std::string>("GameOver");
  game.Step();
  EXPECT_EQ(game.SettledBoard(), "21|1|");
  EXPECT_EQ(StageService::I()->GameOverCount, 1);
}

TEST(Stage, ReportsAReturnFromALongAbsence) {
  Game game(
      {.board = "21|1|", .parameters = {{"interstitial_time_from_background_normal_stage", 60}}});
  for (const int seconds : {30, 90}) {
    // Stands before the pause so that the second round checks the first: 30 seconds away stay
    // under the limit of 60. The 90 seconds of the second round are checked after the loop.
    EXPECT_THAT(game.Events(), Not(Contains("Ad:InterstitialFromBackground")));
    game.SetPaused(true);
    Clock::SetLocalNow(Clock::LocalNow() + std::chrono::seconds(seconds));
    game.SetPaused(false);
  }
  EXPECT_THAT(game.Events(), Contains("Ad:InterstitialFromBackground"));
}

TEST(Stage, NoticesALostNetworkAndTakesNoTapsMeanwhile) {
  Game game({.board = "21|1|"});
  game.clients.device.IsOffline = true;
  game.StepUntil([] { return QXPopupManager::I()->PopupCount() > 0; }, 21);
  game.TapBolts({0});
  EXPECT_EQ(game.SettledBoard(), "21|1|");
}

struct Breakage {
  const char* name;
  void (*edit)(DBModel&);
};

void PrintTo(const Breakage& breakage, std::ostream* out) { *out << breakage.name; }

// Every entry edits the data of the special stage, so the test has to start a special one for the
// fault to be met.
const Breakage kBreakages[] = {
    {"NoStage", [](DBModel& db) { ClearRows(db.Game.StageSpecial); }},
    {"NoPieces", [](DBModel& db) { ClearRows(db.Game.StageContent); }},
    {"NoLayout", [](DBModel& db) { ClearRows(db.Game.StagePosition); }},
    {"TooFewBolts", [](DBModel& db) { db.Game.StageSpecial.Value()->PositionId = 403; }},
};

class BrokenStage : public testing::TestWithParam<Breakage> {};

TEST_P(BrokenStage, LeadsHomeWithProgressUntouched) {
  // The stage never becomes ready for taps, so the game must not wait for that when it is set up.
  Game game({.board = "21|1|2|", .special = true, .waitsForInput = false, .edit = GetParam().edit});
  game.StepSeconds(1);
  EXPECT_FALSE(game.IsVisible("Undo"));
  game.Press("Yes");
  game.StepUntil([] { return Scenes::ActiveName() == "Home"; });
  EXPECT_EQ(PlayerService::I()->CurrentStageNum(), 41);
  // A sound special stage moves the order on to 2 at its start. A broken one must leave it at 1,
  // or the player would lose that stage.
  EXPECT_EQ(PlayerService::I()->PlayerCurrentSpecialStageOrder(), 1);
}

INSTANTIATE_TEST_SUITE_P(, BrokenStage, testing::ValuesIn(kBreakages),
                         testing::PrintToStringParamName());

class Controls : public testing::TestWithParam<int> {};

TEST_P(Controls, StandWhereTheParameterPutsThem) {
  const int arrangement = GetParam();
  Game game({.board = "21|1|", .parameters = {{"use_under_ui", arrangement}}});
  for (const char* button : {"Home", "Reset", "Undo", "AddBolt"}) {
    EXPECT_EQ(game.CanPress(button), arrangement != 2) << button;
  }
  if (arrangement != 2) {
    // Heights grow upwards, so "Reset" lies lower than the first bolt for arrangement 1 and not
    // for 0.
    EXPECT_EQ(game.CenterOf("Reset").y < game.BoltPoint(0).y, arrangement == 1);
  }
}

// The parameter picks the test's name from the array. With `at`, a value added without a name
// throws instead of reading past the end.
INSTANTIATE_TEST_SUITE_P(, Controls, testing::Values(0, 1, 2), [](const auto& info) {
  return std::string(std::array{"Above", "Below", "Hidden"}.at(info.param));
});

}  // namespace
}  // namespace pellow::test
