/*
 * Uses the two boosters, Undo and AddBolt, on small boards and compares the board once it has
 * settled. A board is written bolt by bolt between bars, bottom nut first, with ^ before a nut in
 * hand and ? for one that does not show. Taps name bolts by index from 0, and the added bolt comes
 * last. Boosters are also pressed with a nut in hand, in mid-flight, during the start effect, and
 * with none left, when a video is offered instead.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "engine/core/format.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "puzzle/presenter/sort_puzzle_presenter.h"
#include "puzzle/view/piece_container_view.h"
#include "puzzle/view/stage_position_view.h"
#include "services/mission_key_service.h"
#include "support/game.h"
#include "templates/art/dimensions.h"

namespace pellow::test {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

constexpr float kVideoSeconds = 4;

/// The parameter is whether the nuts fly back, or jump.
class Undo : public testing::TestWithParam<bool> {
 protected:
  // Sets the suite's parameter on top of a test's own options, so each test runs once with nuts
  // that fly back and once with nuts that jump.
  static GameOptions With(GameOptions options) {
    options.parameters["is_revert_with_animation"] = GetParam();
    return options;
  }
};

TEST_P(Undo, TakesBackAWholeRunForOneBooster) {
  Game game(With({.board = "2111|1|", .undos = 2}));
  game.Press("Undo");
  EXPECT_EQ(game.Undos(), 2) << "there was nothing to take back";

  game.TapBolts({0, 1});
  EXPECT_EQ(game.SettledBoard(), "2|1111|");
  // One press returns all three 1s of the run: 2|1111| becomes 2111|1| again, and the bolt that
  // was finished loses its cap.
  game.Press("Undo");
  EXPECT_EQ(game.SettledBoard(), "2111|1|");
  EXPECT_FALSE(game.IsCapped(1));
  EXPECT_EQ(game.Undos(), 1);
  EXPECT_EQ(game.TextOf("Undo/Count"), "1");
  EXPECT_THAT(game.Events(), Contains("LevelReturn:0041"));
  EXPECT_EQ(MissionKeyService::I()->ReservedActions.size(), 1u);
}

TEST_P(Undo, PutsTheNutInHandBackFirst) {
  Game game(With({.board = "211|32|", .invisible = true}));
  game.TapBolts({0, 2, 1});
  // One press does two things here: the 2 in hand goes back on bolt 1, and the 1 that had moved to
  // bolt 2 returns to bolt 0.
  game.Press("Undo");
  EXPECT_EQ(game.SettledBoard(), "???|??|");
}

TEST_P(Undo, TakesBackATurnWithEachOfSeveralQuickPressesInMidFlight) {
  Game game(With({.board = "2111|3||", .undos = 3}));
  // Makes three moves, 0 to 2, 2 to 3 and 0 to 2, and then picks up the 3. The presses follow
  // without waiting for the flights, and each must take back a whole move.
  game.TapBolts({0, 2, 2, 3, 0, 2, 1});
  for (int press = 0; press < 3; ++press) game.Press("Undo");
  EXPECT_EQ(game.SettledBoard(), "2111|3||");
  EXPECT_EQ(game.Undos(), 0);
}

TEST_P(Undo, NeverSpendsTheLastBoosterTwice) {
  Game game(With({.board = "21|3||", .undos = 1}));
  game.TapBolts({0, 2, 0, 3});
  game.Press("Undo");
  // The first press spends the last booster on the second move. This one finds none left and opens
  // a video; closing that early earns nothing, so the first move stands.
  game.Press("Undo");
  game.StepSeconds(1);
  game.Press("CloseAd");
  EXPECT_EQ(game.SettledBoard(), "2|3|1|");
  EXPECT_EQ(game.Undos(), 0);
}

TEST_P(Undo, IsEarnedByAVideo) {
  Game game(With({.board = "21|3|", .undos = 0, .parameters = {{"revert_item_count_on_ad", 3}}}));
  EXPECT_TRUE(game.IsVisible("Undo/Video"));
  game.TapBolts({0, 2});
  game.Press("Undo");
  game.StepSeconds(kVideoSeconds);
  EXPECT_EQ(game.SettledBoard(), "21|3|");
  // The video gives 3, and the press that asked for it spends one of them at once.
  EXPECT_EQ(game.Undos(), 2);
  EXPECT_FALSE(game.IsVisible("Undo/Video"));
  EXPECT_THAT(game.Events(), IsSupersetOf({"Reward:Return", "LevelReturnAdd:0041"}));
}

TEST_P(Undo, WinsABoardThatItLeavesSolved) {
  Game game(With({.board = "1111|", .hidden = true}));
  // A hidden nut ends a run, so three moves carry one nut each and reveal all four. Taking them
  // back leaves 1111 with nothing hidden, which is solved although the same board was not at the
  // start.
  game.TapBolts({0, 1, 0, 1, 0, 1});
  for (int press = 0; press < 3; ++press) game.Press("Undo");
  EXPECT_EQ(game.SettledBoard(), "1111|");
  EXPECT_TRUE(game.IsCleared());
}

INSTANTIATE_TEST_SUITE_P(, Undo, testing::Bool(),
                         [](const auto& info) { return info.param ? "Animated" : "AtOnce"; });

TEST(AddBolt, GrowsByASlotWithEachUseUntilItIsFullSize) {
  Game game({.board = "2111|2|", .addBolts = 5});
  game.Press("AddBolt");
  // The run has three nuts but the new bolt has one slot, so a single 1 goes over; the second use
  // makes room for one more.
  game.TapBolts({0, 3});
  EXPECT_EQ(game.SettledBoard(), "211|2||1");
  game.Press("AddBolt");
  game.TapBolts({0, 3});
  EXPECT_EQ(game.SettledBoard(), "21|2||11");

  for (int press = 0; press < 3; ++press) game.Press("AddBolt");
  // Four uses bring the bolt to its full four slots. The fifth press has nothing to enlarge and
  // costs nothing, so 5 - 4 = 1 is left.
  EXPECT_EQ(game.AddBolts(), 1);
  EXPECT_FALSE(game.IsVisible("AddBolt/Count") || game.IsVisible("AddBolt/Video"));
  EXPECT_THAT(game.Events(), Contains("LevelContainer:0041").Times(4));
}

TEST(AddBolt, SlidesTheBoltsWithTheirNutsToTheirNewPlaces) {
  Game game({.board = "2111|2|", .addBolts = 1});
  const float from = game.BoltPoint(0).x;
  game.Press("AddBolt");
  game.StepSeconds(0.1f);
  const float during = game.BoltPoint(0).x;
  game.StepSeconds(1);
  const float to = game.BoltPoint(0).x;

  EXPECT_GT(std::abs(to - from), 20) << "the bolts made no room";
  // After 0.1 seconds the bolt must have left its start but not reached its end, which tells a
  // slide from a jump.
  EXPECT_GT(std::abs(during - from), 1);
  EXPECT_LT(std::abs(during - from), std::abs(to - from) - 1) << "the bolts jumped";
  EXPECT_EQ(game.SettledBoard(), "2111|2||");  // every nut stands on its bolt
}

/// Each row's bases as they show: the middle, and in y the radius, as they are scaled.
std::map<const Object*, std::vector<Vec3>> BasesByRow() {
  std::map<const Object*, std::vector<Vec3>> rows;
  for (const auto& bolt : Ref(World::FindFirst<StagePositionView>())->AllContainers()) {
    for (const MeshRenderer* part : bolt->GetObject().FindAllBelow<MeshRenderer>()) {
      const Object& base = part->GetObject();
      if (base.Name() != "Base" || !base.IsActiveInTree()) continue;
      Vec3& seen = rows[bolt->GetObject().Parent()].emplace_back(base.Position());
      seen.y = templates::kBaseRadius * base.Scale().x;  // A row's bases stand at one height.
    }
  }
  return rows;
}

/// The parameter is the board: a row of three; and two rows of three, the front one gaining the
/// added bolt.
class AddedBolt : public testing::TestWithParam<std::string> {};

// It comes in as the others make room, and no two bases meet on the way.
TEST_P(AddedBolt, ComesInBesideTheOthersWithoutTouchingThem) {
  Game game({.board = GetParam(), .addBolts = 1});
  // A board with n bars has n + 1 bolts, numbered 0 to n, so the added one has the index n + 1.
  const int added = static_cast<int>(std::ranges::count(GetParam(), '|')) + 1;
  game.Press("AddBolt");
  const float from = game.BoltPoint(added).x;
  for (int frame = 0; frame < 40; ++frame) {
    for (const auto& [row, bases] : BasesByRow()) {
      for (size_t i = 0; i < bases.size(); ++i) {
        for (size_t j = i + 1; j < bases.size(); ++j) {
          // Bases in one row are apart when their middles lie at least the sum of their radii from
          // each other. The radius follows the scale, so a base that is still growing is measured
          // as it shows.
          EXPECT_GE(std::abs(bases[i].x - bases[j].x), bases[i].y + bases[j].y)
              << "in frame " << frame;
        }
      }
    }
    game.Step();
  }
  EXPECT_GT(std::abs(game.BoltPoint(added).x - from), 10) << "it appeared in its place";
}

INSTANTIATE_TEST_SUITE_P(, AddedBolt, testing::Values("2111|2|", "1234|2341|3412|4123||"),
                         [](const auto& info) {
                           return Format("{0}Bolts", std::ranges::count(info.param, '|') + 1);
                         });

// A tap while it comes in does not wait for it, nor race it.
TEST(AddBolt, StandsInItsPlaceOnceTheBoardIsTapped) {
  Game game({.board = "2111|2|", .addBolts = 1});
  game.Press("AddBolt");
  game.Step(3);
  game.TapBolts({0});
  const Vec2 tapped = game.BoltPoint(3);
  game.StepSeconds(1);
  // The place read straight after the tap is already the final one, to within half a pixel, so the
  // tap must have ended the slide.
  EXPECT_LT(glm::distance(tapped, game.BoltPoint(3)), 0.5f);
}

TEST(AddBolt, ComesFullSizeOnASpecialStage) {
  Game game({.board = "2111|2|", .special = true, .addBolts = 2});
  game.Press("AddBolt");
  game.Press("AddBolt");
  game.TapBolts({0, 3});
  // All three 1s fit after one use, so the bolt has more than one slot from the start. The second
  // press changes nothing and is not charged.
  EXPECT_EQ(game.SettledBoard(), "2|2||111");
  EXPECT_EQ(game.AddBolts(), 1);
  EXPECT_THAT(game.Events(), Contains("SpLevelContainer:0001"));
}

TEST(AddBolt, IsEarnedOnlyByAVideoThatIsWatchedToItsEnd) {
  Game game({.board = "21|2|", .addBolts = 0});
  game.TapBolts({0});
  game.Press("AddBolt");
  game.StepSeconds(1);
  game.Press("CloseAd");
  // A video closed early adds no bolt and leaves the nut in hand; the one watched to its end adds
  // the bolt and puts that nut back.
  EXPECT_EQ(game.SettledBoard(), "2^1|2|");

  game.Press("AddBolt");
  game.StepSeconds(kVideoSeconds);
  EXPECT_EQ(game.SettledBoard(), "21|2||");
  EXPECT_THAT(game.Events(), IsSupersetOf({"Reward:Container", "LevelContainerAdd:0041"}));
}

TEST(AddBolt, FinishesTheFlightsThatItCutsShort) {
  Game game({.board = "111|21|2", .invisible = true});
  game.TapBolts({1, 0, 1, 2});
  // The press comes while nuts may still be in flight. The moves must be completed all the same:
  // the 1 finishes bolt 0, which gets its cap, and the 2 joins bolt 2.
  game.Press("AddBolt");
  EXPECT_EQ(game.SettledBoard(), "1111||??|");
  EXPECT_TRUE(game.IsCapped(0));
}

TEST(AddBolt, WaitsForTheStartEffect) {
  Game game({.board = "2111|1222|", .waitsForInput = false});
  game.StepSeconds(0.2f);
  game.Press("AddBolt");
  EXPECT_EQ(game.SettledBoard(), "2111|1222||");
}

TEST(AddBolt, WinsASolvedBoardAndCostsNothing) {
  Game game({.board = "111|1|", .addBolts = 1});
  game.TapBolts({1, 0});
  // The last nut makes 1111, so ending its flight solves the board; the win comes before the
  // booster, which is neither used nor charged.
  game.Press("AddBolt");
  EXPECT_TRUE(game.IsCleared());
  EXPECT_EQ(game.AddBolts(), 1);
}

TEST(AddBolt, SitsOnItsPreviewUntilThatIsFullSize) {
  Game game(
      {.board = "21|2|", .addBolts = 4, .parameters = {{"is_show_transparent_add_container", 1}}});
  EXPECT_NEAR(game.CenterOf("AddBolt").x, game.BoltPoint(3).x, 5);
  for (int press = 0; press < 4; ++press) game.Press("AddBolt");
  // Four uses fill the bolt's four slots, so no preview is left for the button to sit on.
  EXPECT_FALSE(game.IsVisible("AddBolt"));
}

}  // namespace
}  // namespace pellow::test
