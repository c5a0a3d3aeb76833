/*
 * Checks the rules of moving nuts by tapping bolts and reading the settled board, then touch input
 * and the moment of the win. Most rules are rows of one table, each with a start board, taps and
 * the expected board, run by a single test. Stages from the master data are played to their end as
 * well. The last tests look between the tap and the landing, where a win must not come too early
 * or twice.
 */
#include <gmock/gmock.h>

#include "engine/core/format.h"
#include "engine/flow/broker.h"
#include "puzzle/presenter/sort_puzzle_presenter.h"
#include "puzzle/view/nut_parameter.h"
#include "support/game.h"

namespace pellow::test {
namespace {

struct Play {
  const char* name;
  GameOptions options;
  std::vector<int> taps;
  const char* result;
};

// Gives the table's tests their names through PrintToStringParamName, so a name may hold letters,
// digits and underscores and must not occur twice.
void PrintTo(const Play& play, std::ostream* out) { *out << play.name; }

// A first tap picks a nut and a second places it. In 2111|221| with taps 0 and 1, the run of three
// 1s finds one free slot, so one goes over: 211|2211|. A - marks a plate that joins the nut before
// it to the nut at the same height on the next bolt. It holds both nuts and goes with a move that
// finds nothing on either: in 1-11|2| the two 1s above it leave, and the plate goes too.
const Play kPlays[] = {
    {"ATapPicksTheTopNut", {.board = "21|12|"}, {0}, "2^1|12|"},
    {"ASecondTapPutsItBack", {.board = "211|12|"}, {0, 0}, "211|12|"},
    {"AnEmptyBoltGivesNothing", {.board = "21|12|"}, {2}, "21|12|"},
    {"AFinishedBoltGivesNothing", {.board = "1111|2|2"}, {0}, "1111|2|2"},
    {"ARunGoesAlong", {.board = "2111|2|"}, {0, 2}, "2|2|111"},
    {"ARunStopsWhenTheBoltIsFull", {.board = "2111|221|"}, {0, 1}, "211|2211|"},
    {"AnotherColourRefusesAndIsPicked", {.board = "21|12|"}, {0, 1}, "21|1^2|"},
    {"AFullBoltRefuses", {.board = "21|2221|"}, {0, 1}, "21|222^1|"},
    {"ARunIsCaughtInFlight", {.board = "2111|2||"}, {0, 2, 2, 3, 3, 2}, "2|2|111|"},
    {"WithoutTheColourRuleAnythingStacks",
     {.board = "311|2|", .parameters = {{"enable_same_color_rule", 0}}},
     {0, 1},
     "3|211|"},
    {"WithoutContinuousMoveNutsGoAlone",
     {.board = "2111|2|", .parameters = {{"enable_continuous_piece_move", 0}}},
     {0, 2},
     "211|2|1"},

    {"HiddenNutsShowOnlyOnTop", {.board = "2111|12|", .hidden = true}, {}, "???1|?2|"},
    {"AHiddenNutEndsARunAndIsRevealed", {.board = "2111|12|", .hidden = true}, {0, 2}, "??1|?2|1"},
    {"AnInvisibleNutShowsInHand", {.board = "211|12|", .invisible = true}, {0}, "??^1|??|"},
    {"InvisibleNutsGoAloneAndHideAgain",
     {.board = "211|12|", .invisible = true},
     {0, 2},
     "??|??|?"},
    {"AFinishedInvisibleBoltShows", {.board = "111|21|2", .invisible = true}, {1, 0}, "1111|?|?"},

    {"APlateHoldsBothOfItsNuts", {.board = "1-|2|3"}, {0, 1}, "1-|2|3"},
    {"APlateTakesAnyColour", {.board = "1-|2|33"}, {2, 1}, "1-|233|"},
    {"APlateEndsARunAndGoesOnceFree", {.board = "1-11|2|"}, {0, 2}, "1|2|11"},
    {"OnePlateGoesWithEachMove", {.board = "1-|2|3-|4|5|"}, {4, 5}, "1|2|3-|4||5"},
    {"APlateFreedByTwoMovesGoesOnce", {.board = "1-|2|3|"}, {2, 3, 3, 2}, "1|2|3|"},
    {"APlateWithoutAPartnerIsNone", {.board = "12-|2|3-"}, {0}, "1^2|2|3"},
    {"APlateKeepsFullBoltsOfOneColourInPlay",
     {.board = "1-111|2222||"},
     {0, 2, 1, 3},
     "1|2|111|222"},
};

class Moves : public testing::TestWithParam<Play> {};

TEST_P(Moves, LeaveTheBoardAsTheRulesSay) {
  Game game(GetParam().options);
  game.TapBolts(GetParam().taps);
  EXPECT_EQ(game.SettledBoard(), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(, Moves, testing::ValuesIn(kPlays), testing::PrintToStringParamName());

/// The first stage, and the first with each gimmick or size.
class ShippedStage : public testing::TestWithParam<int> {};

TEST_P(ShippedStage, IsWonByTaps) {
  Game game({.stage = GetParam(), .scene = "InGame"});
  game.WinStage();
  EXPECT_EQ(DBModel::I()->Player.PlayerInfo.Value()->CurrentStageNum, GetParam() + 1);
}

INSTANTIATE_TEST_SUITE_P(, ShippedStage, testing::Values(1, 2, 10, 11, 16, 25, 360),
                         [](const auto& info) { return Format("Stage{0}", info.param); });

TEST(Touch, CountsOnlyOnTheBoardWhileInputIsOpen) {
  Game game({.board = "21|12|", .waitsForInput = false});
  game.Step();
  game.TapBolts({0});
  EXPECT_EQ(game.SettledBoard(), "21|12|") << "before the start";

  game.Pointer(PointerPhase::Down, game.CenterOf("Undo"));
  // The finger goes down on Undo and is lifted over bolt 0; the start of the press decides, so no
  // nut is picked.
  game.Pointer(PointerPhase::Up, game.BoltPoint(0));
  EXPECT_EQ(game.SettledBoard(), "21|12|") << "a press that began on a button";
}

TEST(Clear, IsPublishedOnceWhenTheLastNutLands) {
  Game game({.board = "111|2222|1"});
  std::vector<std::string> messages;
  Broker::Receive<std::string>().Subscribe(
      game.Puzzle(), [&](const std::string& text) { messages.push_back(text); });
  game.TapBolts({2, 0});
  // The winning nut is still in flight here, and the win has to wait for its landing.
  EXPECT_FALSE(game.IsCleared());
  EXPECT_EQ(game.SettledBoard(), "1111|2222|");
  EXPECT_TRUE(game.IsCapped(0));
  EXPECT_THAT(messages, testing::ElementsAre("Clear"));
}

TEST(Clear, WaitsForTheLastHiddenNut) {
  Game game({.board = "111|1|", .hidden = true});
  game.TapBolts({1, 0});
  // The bolt is full and of one colour, but two of its nuts are still hidden, so it does not count
  // as finished.
  EXPECT_EQ(game.SettledBoard(), "??11||");
  EXPECT_FALSE(game.IsCleared());
}

TEST(Clear, ComesWithAPlateThatGoesAfterTheLastLanding) {
  Game game({.board = "1111-|2222|33|3|3"});
  // A longer delay keeps the plate in place after the last nut has landed, which opens a gap
  // between a sorted board and the win. It is set once the game exists and before the first move.
  NutParameter::I()->Data().PlateGimmickRemoveDelayConst = 2;
  game.TapBolts({3, 2, 4, 2});  // Each move finds the plate free.
  EXPECT_EQ(game.SettledBoard(), "1111-|2222|3333||");
  EXPECT_FALSE(game.IsCleared());

  game.StepUntil([&] { return game.IsCleared(); }, 2);
  game.StepSeconds(1);
  EXPECT_TRUE(game.IsCapped(0) && game.IsCapped(1));
  // Both moves found the plate free, but it must go, and be heard, a single time.
  EXPECT_THAT(game.Host().Audio().TakePlayed(), testing::Contains("plate_remove").Times(1));
}

}  // namespace
}  // namespace pellow::test
