/*
 * Drives the developer menu by key presses and clicks in a running game. The first test uses a
 * plain Game, where the menu must be absent, and most others use Tester, where it is at hand. What
 * a key did is read from its traces: the number of open lists, the time scale, and a Ref to the
 * puzzle that turns false once the puzzle is gone.
 */
#include <gmock/gmock.h>

#include "debug/in_game_debuger.h"
#include "debug/menu/debug_presenter.h"
#include "debug/recorder/user_mouse_recorder.h"
#include "tester.h"

namespace pellow::test {
namespace {

using namespace DebugMenu;
using testing::ElementsAre;

DebugListView& OpenEmptyList() { return World::FindFirst<MainMenu>()->CreateList(); }

TEST(DeveloperMenu, DoesNotExistForPlayers) {
  Game game({.board = "2111|1|"});
  const Ref<SortPuzzlePresenter> puzzle = game.Puzzle();
  for (const KeyCode key : {KeyCode::Digit1, KeyCode::R, KeyCode::UpArrow, KeyCode::P}) {
    // R would replace the puzzle and the up arrow would change the speed, so the live Ref and the
    // time scale of 1 show that neither key did anything.
    game.PressKey(key);
  }
  EXPECT_TRUE(puzzle);
  EXPECT_EQ(Clock::TimeScale(), 1);
  EXPECT_FALSE(World::FindFirst<Menu>());
  EXPECT_FALSE(World::FindFirst<UserMouseRecorder>());
}

TEST(DeveloperMenu, IsInEverySceneOnceAndCoversNoControl) {
  for (const float isUnder : {0, 1}) {
    const GameOptions options{
        .stage = 30, .parameters = {{"use_under_ui", isUnder}}, .developerTools = true};
    Installation().Launch(options, [](Game& game) {
      for (const char* scene : {"Home", "Skin", "InGame"}) {
        Scenes::Load(scene);
        game.StepSeconds(3);
        EXPECT_EQ(World::Root().FindAllBelow<MainMenu>().size(), 1);
        EXPECT_TRUE(game.CanPress("Developer"));
        const Rect own = game.Find("Developer").Get<RectTransform>().ScreenRect();
        for (const Button* button : World::SceneRoot().FindAllBelow<Button>()) {
          const Rect other = button->GetRect().ScreenRect();
          // The overlap on each axis is the smaller far edge less the larger near edge: 0 to 10
          // and 8 to 20 share 2. Both axes must be above zero, so buttons that just touch do not
          // count.
          const Vec2 shared = glm::min(own.Max(), other.Max()) - glm::max(own.Min(), other.Min());
          EXPECT_FALSE(button->IsLive() && shared.x > 0 && shared.y > 0)
              << scene << ": " << button->GetObject().Name();
        }
      }
      EXPECT_FALSE(InGameDebuger::I());
    });
  }
}

TEST(DeveloperMenu, OpensPagesAndClosesListsByKey) {
  Tester game;
  game.PressKey(KeyCode::Digit0);
  EXPECT_EQ(game.OpenLists(), 0);
  game.PressKey(KeyCode::Colon);
  game.PressKey(KeyCode::Digit1);
  EXPECT_EQ(game.TextOf("Heading"), "Firebase Crashlytics");

  game.Press("Developer");
  EXPECT_EQ(game.OpenLists(), 2);
  EXPECT_EQ(game.Find("Entries/Content").ChildCount(), 11);
  // Lists are closed one at a time, from two to one here and from one to none with Space below.
  game.PressKey(KeyCode::Escape);
  EXPECT_EQ(game.OpenLists(), 1);
  EXPECT_EQ(game.TextOf("Heading"), "Developer");
  game.PressKey(KeyCode::Space);
  EXPECT_EQ(game.OpenLists(), 0);
}

TEST(DeveloperMenu, ChangesTheSpeedDownToATenth) {
  Tester game;
  game.PressKey(KeyCode::UpArrow);
  EXPECT_FLOAT_EQ(Clock::TimeScale(), 1.1f);
  // Ten steps of a tenth lead from 1.1 to 0.1. The other five must change nothing, as time would
  // otherwise stop or turn negative.
  for (int i = 0; i < 15; ++i) game.PressKey(KeyCode::DownArrow);
  EXPECT_FLOAT_EQ(Clock::TimeScale(), 0.1f);
}

TEST(DeveloperMenu, TypingSetsOffNoShortcut) {
  Tester game({.board = "2111|1|"});
  const Ref<SortPuzzlePresenter> puzzle = game.Puzzle();
  game.OpenPage("ミッション");
  game.Press("指定したキーの値を1増やす/Field");
  // The field has the focus, so the keys belong to it. Escape comes last and ends the typing but
  // leaves the list open, which is why R works as a shortcut again further down.
  for (const KeyCode key : {KeyCode::R, KeyCode::Space, KeyCode::UpArrow, KeyCode::Escape}) {
    game.PressKey(key);
  }
  EXPECT_TRUE(puzzle);
  EXPECT_EQ(game.OpenLists(), 1);
  EXPECT_EQ(Clock::TimeScale(), 1);

  game.PressKey(KeyCode::R);
  EXPECT_FALSE(puzzle);
}

TEST(DeveloperMenu, AnIntegerEntryTakesOnlyIntegersAndStaysOpenWhenItsActionFails) {
  Tester game;
  std::vector<int> taken;
  const auto take = [&](int number) {
    if (number == 13) throw std::runtime_error("unlucky");
    taken.push_back(number);
  };
  OpenEmptyList().AddItem("Number", take, 7);
  EXPECT_EQ(game.TextOf("Number/Field"), "7");

  // The first four texts are not valid integers, 2147483648 being one above INT_MAX, and do not
  // reach the action. 13 does reach it and throws, and the list stays open for the next entry.
  for (const char* text : {"", "12a", "1.5", "2147483648", "13"}) game.Enter("Number", text);
  EXPECT_THAT(game.TakeErrors(), ElementsAre("unlucky"));
  game.Enter("Number", "-12");
  EXPECT_THAT(taken, ElementsAre(-12));
  EXPECT_EQ(game.OpenLists(), 0);
}

TEST(DeveloperMenu, ASliderEntryReportsItsDefaultItsDragsAndItsOk) {
  Tester game;
  std::vector<int> changes, confirmed;
  OpenEmptyList().AddSliderItem(
      "Tens", true, 3, [&](int number) { changes.push_back(number); },
      [&](int number) { confirmed.push_back(number); },
      [](float value) { return static_cast<int>(std::lround(value)) * 10; });
  game.StepSeconds(0.2f);
  game.Press("Tens/Slider");
  game.Press("Tens/OK");

  // The default goes out as 3 and not as the 30 that the converter would make of it. The press on
  // the slider gives 50, which is converted to 500.
  EXPECT_THAT(changes, ElementsAre(3, 500, 500));
  EXPECT_THAT(confirmed, ElementsAre(500));
  EXPECT_EQ(game.OpenLists(), 0);
}

}  // namespace
}  // namespace pellow::test
