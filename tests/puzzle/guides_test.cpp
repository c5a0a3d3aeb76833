/*
 * Checks when the guides that point to a booster appear and what makes them go. The tests let game
 * time pass, with or without a finger on the screen or moves on the board, and watch the Guide
 * object under Undo or AddBolt. Touches that must not move a nut go to a point beside the board.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "puzzle/presenter/sort_puzzle_presenter.h"
#include "services/player_service.h"
#include "support/game.h"

namespace pellow::test {
namespace {

constexpr Vec2 kBesideTheBoard{10, 480};

class StuckGuess : public testing::TestWithParam<std::pair<std::string, bool>> {};

TEST_P(StuckGuess, DecidesWhetherTheGuideShows) {
  const auto [board, isStuck] = GetParam();
  Game game({.board = board});
  game.StepSeconds(4);
  EXPECT_EQ(game.IsVisible("Undo/Guide"), isStuck);
}

// With four slots to a bolt, 2111|31 counts as stuck because its run of three finds two free
// slots. 2211|31 is free since its run of two fits whole, 2111|11 since two of the three 1s finish
// the other bolt, and 12- since a nut with a plate takes any colour.
INSTANTIATE_TEST_SUITE_P(, StuckGuess,
                         testing::Values(std::pair("12|21|", false), std::pair("12|21|33", true),
                                         std::pair("2111|31|4443", true),
                                         std::pair("2211|31|4443", false),
                                         std::pair("2111|11|4443", false),
                                         std::pair("12-|21|33", false)),
                         [](const auto& info) {
                           // "12-|21|" is "12p_21_": a plate is the only other mark on a board.
                           std::string name = info.param.first;
                           // A test name may hold letters, digits and underscores, so the marks of
                           // the board are replaced.
                           std::ranges::replace(name, '|', '_');
                           std::ranges::replace(name, '-', 'p');
                           return name + (info.param.second ? "_Stuck" : "_Free");
                         });

TEST(StackGuide, WaitsForTheFingerToLiftAndGoesWithABooster) {
  Game game({.board = "12|21|33", .parameters = {{"is_show_guide_in_stack", 2}}});
  game.Pointer(PointerPhase::Down, kBesideTheBoard);
  game.StepSeconds(10);
  EXPECT_FALSE(game.IsVisible("AddBolt/Guide"));
  game.Pointer(PointerPhase::Up, kBesideTheBoard);
  game.StepSeconds(3.1f);
  EXPECT_TRUE(game.IsVisible("AddBolt/Guide"));
  game.Press("AddBolt");
  EXPECT_FALSE(game.IsVisible("AddBolt/Guide"));
}

TEST(AddBoltGuide, ShowsWhenIdleAndAgainWithoutMovesUntilTheBoosterIsUsed) {
  Game game({.board = "12|21|",
             .stage = 10,
             .parameters = {{"container_add_item_guide_display_second", 5},
                            {"container_add_guide_no_move_second", 8}}});
  const auto shows = [&] { return game.IsVisible("AddBolt/Guide"); };
  game.StepUntil(shows, 5);
  EXPECT_EQ(PlayerService::I()->PlayerCurrentGuidedAddContainerStage(), 10);
  game.TapAt(kBesideTheBoard);
  game.StepSeconds(3);
  // The same tap works two ways: right after the guide appears it is ignored, and three seconds
  // later it dismisses it.
  EXPECT_TRUE(shows()) << "an early tap does not dismiss it";
  game.TapAt(kBesideTheBoard);
  EXPECT_FALSE(shows());

  game.StepSeconds(6);
  game.TapBolts({0, 2});
  // Twelve seconds have passed since the dismissal, more than the 8 of the second countdown, but
  // about six since the move.
  game.StepSeconds(6);
  EXPECT_FALSE(shows()) << "a move starts the second countdown over";
  game.StepUntil(shows, 3);
  game.TapAt(kBesideTheBoard);
  // Shown for the second time, the guide stays through a tap and goes when the booster is used.
  EXPECT_TRUE(shows());

  game.Press("AddBolt");
  EXPECT_FALSE(shows());
  EXPECT_TRUE(PlayerService::I()->IsGuidedAddContainer());
}

}  // namespace
}  // namespace pellow::test
