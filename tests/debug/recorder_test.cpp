/*
 * Drives the touch recorder from two sides: through the keys of a running game, and by feeding the
 * replay strategies hand-written records. The game tests record taps between two presses of Q,
 * reload the stage with R, replay with P and compare the settled boards. The strategy tests need
 * no game, just a driver whose steps move the replay on.
 */
#include <gmock/gmock.h>

#include "debug/recorder/user_mouse_recorder.h"
#include "engine/core/screen.h"
#include "tester.h"

namespace pellow::test {
namespace {

using Shared::QXInput::MouseClickRecorderInputStrategy;
using Shared::QXInput::MouseMoveRecorderInputStrategy;

constexpr float kFrame = 1 / 60.f;
constexpr char kBoard[] = "1122|2233|3311||";

TEST(TouchRecorder, ReplaysTheSameMovesOnTheReloadedStage) {
  Tester game({.board = kBoard});
  game.PressKey(KeyCode::Q);
  // The taps work in pairs: 22 goes from bolt 0 to the empty bolt 3, 11 from bolt 2 to bolt 0, and
  // 33 from bolt 1 to bolt 2. The two halves of 22 stay apart, for the taps after the replay to
  // join.
  for (const int bolt : {0, 3, 2, 0, 1, 2}) {
    game.TapBolts({bolt});
    game.Step(4);
  }
  game.PressKey(KeyCode::Q);
  const std::string played = game.SettledBoard();
  ASSERT_EQ(played, "1111|22|3333|22|");

  game.PressKey(KeyCode::R);
  ASSERT_EQ(game.SettledBoard(), kBoard);
  game.PressKey(KeyCode::P);
  game.StepSeconds(1);
  EXPECT_EQ(game.SettledBoard(), played);

  game.PressKey(KeyCode::P);
  game.TapBolts({1, 3});
  game.StepUntil([&] { return game.IsCleared(); });
}

TEST(TouchRecorder, HandsTheInputAndTheSpeedBackWhenItGoes) {
  Tester game({.board = kBoard});
  UserMouseRecorder& recorder = *World::FindFirst<UserMouseRecorder>();
  recorder._config->MouseSimulateSpeed = 2;
  game.PressKey(KeyCode::P);
  EXPECT_EQ(Clock::TimeScale(), 2);

  recorder.Remove();
  game.Step();
  EXPECT_EQ(Clock::TimeScale(), 1);
  // The stage's own strategy, unlike the recorder's, keeps a press on a button from the board.
  game.Pointer(PointerPhase::Down, game.CenterOf("Undo"));
  EXPECT_FALSE(QXInput::GetMouseButton(0));
}

TEST(TouchRecorder, ReportsAReleaseWithTheLastHeldRecord) {
  Driver driver;
  MouseClickRecorderInputStrategy clicks;
  clicks.SetRecords({{kFrame, true}, {2 * kFrame, true}, {3 * kFrame, true}, {4 * kFrame, false}});
  clicks.StartSimulation(1);

  std::vector<std::string> frames;
  for (int i = 0; i < 4; ++i) {
    driver.Step();
    frames.push_back({clicks.GetMouseButtonDown(0) ? 'D' : '-',
                      clicks.GetMouseButton(0) ? 'H' : '-',
                      clicks.GetMouseButtonUp(0) ? 'U' : '-'});
  }
  // The release shows in frame 3, whose own record still says held, because the record after it is
  // up. Frame 4 then has nothing left to report.
  EXPECT_THAT(frames, testing::ElementsAre("DH-", "-H-", "-HU", "---"));
  EXPECT_THROW(clicks.GetMouseButton(1), std::logic_error);
}

TEST(TouchRecorder, GlidesBetweenPositionsUntilItsSceneGoes) {
  Driver driver;
  Scenes::Register(kEmptyScene, [](Object&) {});
  Scenes::Load(kEmptyScene);
  driver.Step();

  MouseMoveRecorderInputStrategy moves;
  moves.SetRecords({{0, {0, 0}}, {1, {1, 1}}});
  moves.StartSimulation(2);
  driver.StepSeconds(0.25f);
  // At speed 2 a quarter of a second covers 0.5 s of the records, so the pointer is halfway
  // between (0, 0) and (1, 1), which are fractions of the screen.
  EXPECT_LT(glm::distance(Vec2(moves.mousePosition()), Screen::Size() / 2.f), 0.1f);

  Scenes::Load(kEmptyScene);
  driver.Step();
  EXPECT_FALSE(moves.IsSimulating);
}

}  // namespace
}  // namespace pellow::test
