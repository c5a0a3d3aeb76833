/*
 * Looks at the views directly, measuring flights, rotations, skins, effects and materials while
 * the game runs in small steps. The helpers go from a bolt's index through the model to its view,
 * its top nut and that nut's skin. Several tests interrupt one animation with another and then
 * check the resting state exactly, since a leftover offset would stay on screen. Skins, scenes and
 * meshes are swapped during a test, so what is held across a swap and what is looked up again
 * matters.
 */
#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/core/scenes.h"
#include "foundation/globals.h"
#include "puzzle/presenter/sort_puzzle_presenter.h"
#include "puzzle/view/piece_container_view.h"
#include "puzzle/view/piece_skin_view.h"
#include "puzzle/view/piece_view.h"
#include "puzzle/view/smooth_normals.h"
#include "puzzle/view/start_effect_manager.h"
#include "support/game.h"
#include "templates/art/catalogue.h"

namespace pellow::test {
namespace {

PieceContainerView& Bolt(Game& game, int index) {
  return *game.Puzzle().Model()->PieceContainers.at(index)->View();
}

// The bolt must not be empty, since back() has no check.
PieceView& TopNut(Game& game, int bolt) { return *Bolt(game, bolt).ContainPieces().back(); }

// Searched for on each call, so that after a skin change the caller gets the new skin and not the
// replaced one.
PieceSkinView& Skin(const PieceView& nut) {
  return *Ref(nut.GetObject().FindBelow<PieceSkinView>());
}

// The parameters override the shipped ones, and the seconds are the whole time until the nut stops
// moving.
struct Pace {
  const char* name;
  std::map<std::string, float> parameters;
  float seconds;
};

void PrintTo(const Pace& pace, std::ostream* out) { *out << pace.name; }

// From one bolt to its neighbour, 1.56 units away; screwing down adds 0.2 s to each.
const Pace kPaces[] = {
    {"AsShipped", {}, 0.32f},
    {"ByDuration", {{"move_piece_speed_type", 1.9f}, {"move_piece_duration", 0.5f}}, 0.7f},
    {"BySpeed", {{"move_piece_speed_type", 0}, {"move_piece_speed", 1.56f}}, 1.2f},
    {"AtOnceWithoutSpeed", {{"move_piece_speed_type", 0}, {"move_piece_speed", 0}}, 0.2f},
    {"ByTheAssetAlone", {{"is_use_move_piece_master", 0}, {"move_piece_duration", 5}}, 0.32f},
};

class Flight : public testing::TestWithParam<Pace> {};

TEST_P(Flight, TakesTheTunedTime) {
  Game game({.board = "21||12", .parameters = GetParam().parameters});
  const PieceView& nut = TopNut(game, 0);
  game.TapBolts({0});
  // Lets the pick-up finish first, so that only the flight to the next bolt is timed.
  game.StepSeconds(0.5f);
  game.TapBolts({1});
  const double start = Clock::Time();
  game.StepUntil([&] { return !nut.IsMoving(); });
  // BySpeed covers 1.56 units at 1.56 per second, so 1 s plus 0.2 s of screwing gives 1.2. A speed
  // of 0 leaves just the 0.2. The tolerance allows for time that advances in whole frames.
  EXPECT_NEAR(Clock::Time() - start, GetParam().seconds, 0.025);
}

INSTANTIATE_TEST_SUITE_P(, Flight, testing::ValuesIn(kPaces), testing::PrintToStringParamName());

TEST(PieceView, TurnsOneWayOffItsBoltAndTheOtherWayOnAndEndsStraight) {
  Game game({.board = "211||12"});
  // Index 1 is the lower of the two 1s. The reference is taken before the taps and follows the nut
  // to its new bolt.
  const Object& spin = *Skin(*Bolt(game, 0).ContainPieces().at(1))._rotateXOrigin;
  game.TapBolts({0, 1});  // The second nut of a run leaves and arrives in one motion.

  std::vector<int> directions;
  for (int frame = 0; frame < 60; ++frame) {
    game.Step();
    const float angle = EulerAngles(spin.LocalRotation()).z;
    // Gives 1, 0 or -1 for the sign of the angle. Equal neighbours are merged, so the list reads:
    // still, off, straight in flight, on, straight again.
    const int direction = (angle > 0) - (angle < 0);
    if (directions.empty() || directions.back() != direction) directions.push_back(direction);
  }
  EXPECT_THAT(directions, testing::ElementsAre(0, 1, 0, -1, 0));
}

TEST(PieceView, KeepsItsOutlineShineAndFocusThroughASkinChange) {
  Game game({.board = "21|12|"});
  PieceView& nut = TopNut(game, 0);
  game.TapBolts({0});
  nut.EnableShining();
  nut.EnableTutorialFocus();
  game.StepSeconds(0.3f);

  game.Puzzle().UpdateSkin(2);
  game.StepSeconds(0.3f);
  // Fetched after the change, so all three marks are checked on the new skin, although they were
  // set on the old one.
  const Object& skin = Skin(nut).GetObject();
  EXPECT_EQ(skin.Name(), "Gear_1");
  EXPECT_GT(Skin(nut).GetShinePower(), 0);
  EXPECT_TRUE(skin.FindChild("Outline")->IsActiveInTree());
  EXPECT_EQ(skin.FindChild("Nut")->GetLayer(), LayerNamed("TutorialFocus"));
}

TEST(PieceView, APlateThatIsRattledAgainAndAgainEndsLevel) {
  Game game({.board = "1-|2|3"});
  game.TapBolts({0, 1, 0, 1});
  game.StepSeconds(1);
  // The comparison is exact. A rattle that took a tilted plate as its resting position would leave
  // a remainder here.
  EXPECT_EQ(TopNut(game, 0)._plateScaleHolderOrigin->LocalRotation(), kNoRotation);
}

TEST(ContainerView, OfTwoRequestsForTheClearEffectTheLaterWins) {
  Game game({.board = "21|12|"});
  // Covers switching on, switching off and repeating a state. The opposite request comes right
  // before the wanted one with no step between, so the earlier one must not finish late and win.
  for (const bool later : {false, true, true, false}) {
    Bolt(game, 0).SetClearEffectsActive(!later);
    Bolt(game, 0).SetClearEffectsActive(later);
    game.StepSeconds(1);
    EXPECT_EQ(game.IsCapped(0), later);
  }
}

TEST(ContainerView, TheAddedBoltGrowsInThePlayersSkin) {
  Game game({.board = "21|12|", .addBolts = 2});
  DBModel::I()->Player.PlayerInfo.Value()->PlayerContainerSkinId = 102;
  // The skin id is written into the stored profile, and the scene is loaded again so that its
  // bolts are built with it.
  Scenes::Load(GlobalSceneName::InGame);
  game.Step();
  game.WaitForInput();
  for (const int length : {1, 2}) {
    game.Press("AddBolt");
    game.StepSeconds(1);
    // Both presses act on bolt 3: the second lengthens its shaft from 1 to 2 instead of adding
    // another bolt.
    const auto& shaft = Bolt(game, 3).GetObject().FindChild("Shaft")->Get<MeshRenderer>();
    EXPECT_EQ(shaft.mesh, templates::ShaftMesh(length));
    EXPECT_EQ(shaft.GetMaterial(), templates::BoltSkinNamed("Brass").shaft);
  }
}

class StartEffect : public testing::TestWithParam<int> {};

TEST_P(StartEffect, EndsWithEveryNutAndPlateInPlaceEvenWhenCutShort) {
  // Only types 1 and 2 animate. With 0, and with 7, the effect must already count as ended after
  // the 12 steps below.
  const bool moves = GetParam() == 1 || GetParam() == 2;
  Game game(
      {.board = "1-122|221|", .hidden = true, .parameters = {{"start_effect_type", GetParam()}}});
  for (const bool cutShort : {false, true}) {
    Scenes::Load(GlobalSceneName::InGame);
    game.Step(12);
    EXPECT_EQ(StartEffectManager::I()->IsEffectEnd(), !moves);
    // Seats the nuts of bolt 0 in the middle of the effect while bolt 1 carries on. The effect
    // must still report its end and leave nothing out of place.
    if (cutShort) Bolt(game, 0).Model()->SeatPieceViews();

    game.StepUntil([] { return StartEffectManager::I()->IsEffectEnd(); }, 2);
    for (const PieceView* nut : World::SceneRoot().FindAllBelow<PieceView>()) {
      EXPECT_FALSE(nut->IsMoving());
      EXPECT_EQ(nut->GetObject().LocalScale(), Vec3(1));
      EXPECT_EQ(nut->_plateScaleHolderOrigin->LocalPosition().z, 0);
    }
    EXPECT_EQ(game.SettledBoard(), "?-??2|??1|");
  }
}

INSTANTIATE_TEST_SUITE_P(, StartEffect, testing::Values(0, 1, 2, 7),
                         [](const auto& info) { return Format("Type{0}", info.param); });

TEST(StageMaterials, ChangeForTheStageAndComeBackAfterIt) {
  const MaterialPtr base = templates::BoltSkinNamed("Steel").base;
  // Read before the game starts, because the stage recolours this shared material itself. A colour
  // left behind would show in later stages too.
  const Color before = base->GetColor("_Color");
  Game game({.board = "12|21|||", .capacity = 5, .special = true});
  EXPECT_NE(base->GetColor("_Color"), before);
  Scenes::Load(GlobalSceneName::Home);
  game.Step();
  EXPECT_EQ(base->GetColor("_Color"), before);
}

TEST(SmoothNormals, RoundsOnlyTheEdgesThatAreGentlerThanItsAngle) {
  // Two triangles that meet at a right angle along the x axis.
  const auto fold = std::make_shared<Mesh>(
      Mesh{.vertices = {{Vec3(0)}, {kRight}, {kForward}, {kUp}}, .indices = {0, 2, 1, 0, 1, 3}});
  Driver driver;
  Object& object = driver.Spawn();
  const auto& renderer = object.Add<MeshRenderer>(fold, nullptr);
  auto& smooth = object.Add<SmoothNormals>();
  // At the default angle the right-angled fold stays sharp, so the corner keeps the normal of the
  // flat triangle.
  EXPECT_EQ(renderer.mesh->vertices[0].normal, kUp);

  smooth.angle = 100;
  driver.Step();
  // An angle of 100 exceeds the fold's 90 degrees, so the corner takes the evenly mixed direction
  // of both faces.
  EXPECT_EQ(renderer.mesh->vertices[0].normal, UnitOrZero(kUp + kForward));
  smooth.Remove();
  driver.Step();
  // This compares pointers: the original shared mesh must be put back, not a copy that looks the
  // same.
  EXPECT_EQ(renderer.mesh, fold);
}

}  // namespace
}  // namespace pellow::test
