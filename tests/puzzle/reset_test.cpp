/*
 * Plays small boards up to a reset, an undo, a win or a way out of the stage, then checks the
 * settled board, the win streak, the undo stock and the logged events. Taps name bolts by index
 * and presses name buttons. Where a reset asks a question first, the test must let time pass for
 * the popup to open before it answers, and again for it to close. Streak, popups and reserved
 * actions are read from global services, so the checks see what the game stored and not only what
 * it shows.
 */
#include <gmock/gmock.h>

#include "engine/core/scenes.h"
#include "foundation/popup_manager.h"
#include "services/consecutive_clear_service.h"
#include "services/mission_key_service.h"
#include "services/player_service.h"
#include "support/game.h"

namespace pellow::test {
namespace {

using testing::Contains;
using testing::Not;

// Tests that pass this press "Reset" and read the board at once, with no "Yes" in between.
const std::map<std::string, float> kNoQuestions{{"is_show_clear_count_reset_confirm_popup", 0},
                                                {"enable_consecutive_clear", 0}};

int Streak() { return ConsecutiveClearService::I()->ConsecutiveClearCount(); }

// The half second lets the popup open, so that the "Yes" or "No" that follows finds its button.
void OpenQuestion(Game& game, const char* button) {
  game.Press(button);
  game.StepSeconds(0.5f);
}

void WaitForPopups(Game& game) {
  game.StepUntil([] { return QXPopupManager::I()->PopupCount() == 0; });
}

TEST(Reset, AsksFirstAndThenCostsTheStreak) {
  Game game({.board = "211|12|"});
  // Gives the streak a value of 1, so that keeping it after "No" and losing it after "Yes" can be
  // told apart.
  ConsecutiveClearService::I()->IncrementConsecutiveClearCount();
  game.Press("Reset");
  EXPECT_EQ(QXPopupManager::I()->PopupCount(), 0) << "an untouched board is not reset";

  game.TapBolts({0, 2});
  OpenQuestion(game, "Reset");
  game.Press("No");
  EXPECT_EQ(game.SettledBoard(), "2|12|11");
  EXPECT_EQ(Streak(), 1);

  OpenQuestion(game, "Reset");
  game.Press("Yes");
  // Read before WaitForPopups, so the streak must fall with the "Yes" itself and not when the
  // popup closes.
  EXPECT_EQ(Streak(), 0) << "before the countdown has ended";
  WaitForPopups(game);
  EXPECT_EQ(game.SettledBoard(), "211|12|");

  game.TapBolts({0, 2});
  // The streak is 0 by now, and the same question has to show its other text.
  OpenQuestion(game, "Reset");
  EXPECT_EQ(game.TextOf("Battery/Warning"), "No win streak to lose");
}

TEST(Reset, ActsOnceOnADoubleTap) {
  Game game({.board = "211|12|", .parameters = {{"enable_consecutive_clear", 0}}});
  game.TapBolts({0, 2});
  OpenQuestion(game, "Reset");
  // The place is remembered, so the second tap lands there even if the first has already taken the
  // button away.
  const Vec2 yes = game.CenterOf("Yes");
  game.TapAt(yes);
  game.TapAt(yes);
  WaitForPopups(game);
  EXPECT_THAT(game.Events(), Contains("Reset:0041").Times(1));
}

TEST(Reset, HidesNutsAgainButKeepsTheAddedBoltAndNoPlateReturns) {
  Game game({.board = "31-2|32|", .hidden = true, .parameters = kNoQuestions});
  game.Press("AddBolt");
  // The 2 moves to the added bolt 3. That uncovers the 1 below it and takes the plate off, hence
  // "?1" without a dash.
  game.TapBolts({0, 3});
  EXPECT_EQ(game.SettledBoard(), "?1|?2||2");
  // Moves the 1 to bolt 2 and then picks up the 2 of bolt 1, so the reset comes with a nut in
  // hand. Afterwards the 1 is hidden again, its plate stays gone and there are still four bolts.
  game.TapBolts({0, 2, 1});
  game.Press("Reset");
  EXPECT_EQ(game.SettledBoard(), "??2|?2||");
  EXPECT_THAT(MissionKeyService::I()->ReservedActions, testing::IsEmpty());
}

TEST(Reset, EndsAnAnimatedUndo) {
  Game game({.board = "2111|3||", .undos = 1, .parameters = kNoQuestions});
  // Two moves, 3 to bolt 3 and the run of 1s to bolt 2, and then the 2 is picked up. The undo
  // therefore starts with a nut in hand, and the reset follows it at once.
  game.TapBolts({1, 3, 0, 2, 0});
  game.Press("Undo");
  game.Press("Reset");
  EXPECT_EQ(game.SettledBoard(), "2111|3||");
  // The undo that was cut off stays spent; the reset does not hand it back.
  EXPECT_EQ(game.Undos(), 0);
}

TEST(Reset, RefillsAnExhaustedUndoStockWhereThatIsSwitchedOn) {
  GameOptions options{.board = "21|3||", .undos = 1, .parameters = kNoQuestions};
  options.parameters.insert(
      {{"revert_item_count_default_enabled", 1}, {"revert_item_count_default", 3}});
  Game game(options);
  // Two moves are made because the single undo takes back only one, which leaves the reset
  // something to do.
  game.TapBolts({0, 2, 0, 3});
  game.Press("Undo");
  game.Press("Reset");
  EXPECT_EQ(game.Undos(), 3);
}

TEST(Reset, IsAnAdvertisingMomentEverySoManyTimesAfterAPause) {
  GameOptions options{.board = "21|3|", .parameters = kNoQuestions};
  options.parameters.insert({{"reset_ad_span_count", 2}, {"reset_ad_span_seconds", 30}});
  Game game(options);
  for (const float pause : {0, 29, 31, 31}) {
    // Runs before each of the four resets, so the first three must log nothing, although the third
    // comes after 31 s. Only the fourth may bring the event.
    EXPECT_THAT(game.Events(), Not(Contains("LevelInter:0041")));
    game.StepSeconds(pause);
    game.TapBolts({0, 2});
    game.Press("Reset");
  }
  EXPECT_THAT(game.Events(), Contains("LevelInter:0041").Times(1));
}

TEST(AWonStage, IgnoresUndoAndReset) {
  Game game({.board = "111|1|",
             .undos = 1,
             .parameters = {{"is_show_clear_count_reset_confirm_popup", 0}}});
  // The lone 1 joins the three others and wins the stage. Both buttons pressed after that must
  // leave the board, the undo stock and the new streak of 1 as they are.
  game.TapBolts({1, 0});
  game.StepUntil([&] { return game.IsCleared(); });
  game.Press("Undo");
  game.Press("Reset");
  EXPECT_EQ(game.SettledBoard(), "1111||");
  EXPECT_EQ(game.Undos(), 1);
  EXPECT_EQ(Streak(), 1);
}

TEST(AWonStage, WithdrawsAnOpenResetQuestion) {
  Game game({.board = "111|1|"});
  game.TapBolts({1, 0});
  // Pressed right after the winning taps, before the stage counts as cleared, so the question and
  // the win overlap.
  game.Press("Reset");
  game.StepUntil([&] { return game.IsCleared(); });
  game.StepSeconds(0.5f);
  EXPECT_EQ(QXPopupManager::I()->PopupCount(), 0);
  EXPECT_EQ(Streak(), 1);
}

TEST(Home, LeavesAtOnceAndDropsWhatTheStageReserved) {
  Game game({.board = "21|3|"});
  EXPECT_FALSE(game.IsVisible("Back"));
  // Adding a bolt comes first so that the stage has something to reserve; otherwise the empty list
  // below would prove little.
  game.Press("AddBolt");
  game.Press("Home");
  EXPECT_EQ(Scenes::ActiveName(), "Home");
  EXPECT_THAT(MissionKeyService::I()->ReservedActions, testing::IsEmpty());
}

TEST(Back, LeavesASpecialStageForGoodOnceConfirmed) {
  Game game({.board = "21|3|", .special = true});
  EXPECT_FALSE(game.IsVisible("Home"));
  OpenQuestion(game, "Back");
  game.Press("No");
  WaitForPopups(game);
  EXPECT_EQ(game.TextOf("StageTitle"), "Special");

  OpenQuestion(game, "Back");
  game.Press("Yes");
  game.StepSeconds(0.5f);
  // After "Yes" the normal level takes over, and the special order has moved on to 2, so the stage
  // that was left is not offered again.
  EXPECT_EQ(game.TextOf("StageTitle"), "Level\n41");
  EXPECT_FALSE(PlayerService::I()->IsSpecialLevel());
  EXPECT_EQ(PlayerService::I()->PlayerCurrentSpecialStageOrder(), 2);
}

}  // namespace
}  // namespace pellow::test
