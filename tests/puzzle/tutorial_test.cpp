/*
 * Runs the early stages and checks how the guidance steers the player: the pointing finger, the
 * warnings, the icons over the bolts and the shine on movable nuts. Each test picks a stage and
 * parameters that switch one kind of help on, taps bolts, and compares the board, the message or
 * the icons. Timing matters, because the finger may come after input has opened, and a tap made in
 * that gap changes what it does.
 */
#include <gmock/gmock.h>

#include "puzzle/presenter/sort_puzzle_presenter.h"
#include "puzzle/tutorial/finger_tutorial.h"
#include "puzzle/view/piece_skin_view.h"
#include "puzzle/view/piece_view.h"
#include "services/player_service.h"
#include "services/word_service.h"
#include "support/game.h"

namespace pellow::test {
namespace {

// Expected texts come from the word service by key, so rewording a message does not break a test.
std::string Word(const char* key) { return WordService::I()->GetWord(key); }

/// A letter for each hint icon: correct, not the same colour, full, or none.
std::string Hints() {
  std::string hints;
  // Yields one letter more than the board has bolts: three bolts give four letters.
  for (const auto* icon : World::SceneRoot().FindAllBelow<TutorialContainerInfomationIcon>()) {
    // The icon is looked at first, and the text counts only while the icon is off.
    if (icon->_icon->IsLive()) {
      hints += icon->_icon->GetSprite() == icon->_correctSprite ? 'c' : 'n';
    } else {
      hints += icon->_text->IsLive() ? 'f' : '.';
    }
  }
  return hints;
}

bool PointsAt(Game& game, int bolt) {
  // Visibility is tested first, so the hand is looked up only when it is shown. Only x is
  // compared, which leaves the hand free to move up and down.
  return game.IsVisible("Hand") &&
         std::abs(game.Find("Hand").Position().x - game.BoltPoint(bolt).x) < 10;
}

TEST(Finger, LeadsThroughTheFirstStageAndTakesNoOtherTap) {
  Game game({.parameters = {{"is_show_cut_in", 0}}});
  game.Step();
  // Bolt 1 is the right first bolt, but the tap comes too early and must not count as the first
  // step.
  game.TapBolts({1});
  EXPECT_EQ(game.SettledBoard(), "111|2221|2");
  EXPECT_TRUE(PointsAt(game, 1)) << "a tap before the start moved it on";
  EXPECT_GT(World::FindFirst<GreyOut>()->weight, 0.3f);
  EXPECT_EQ(game.TextOf("Message"), Word("tutorial_first"));
  EXPECT_FALSE(game.IsVisible("Undo") || game.IsVisible("Home"));

  game.TapBolts({0, 2});
  EXPECT_EQ(game.SettledBoard(), "111|2221|2");
  // The whole solution: the 1 goes from bolt 1 to bolt 0, then the 2 from bolt 2 to bolt 1. The
  // hand must be at each bolt before it is tapped.
  for (const int bolt : {1, 0, 2, 1}) {
    EXPECT_TRUE(PointsAt(game, bolt));
    game.TapBolts({bolt});
  }
  game.StepUntil([&] { return game.IsCleared(); });
  game.StepSeconds(0.3f);
  EXPECT_FALSE(game.IsVisible("Hand") || game.IsVisible("Message"));
  EXPECT_EQ(World::FindFirst<GreyOut>()->weight, 0);
}

TEST(Finger, PutsBackANutThatWasPickedBeforeItCame) {
  Game game({.parameters = {{"start_effect_type", 0}, {"start_se_delay_sec", 0}}});
  game.WaitForInput();
  // Without a start effect or delay, input opens before the finger arrives, so a nut can already
  // be in hand. The finger puts it back, and the stage can still be won.
  game.TapBolts({0});
  game.StepSeconds(2.5f);
  EXPECT_EQ(game.SettledBoard(), "111|2221|2");
  game.WinStage();
}

TEST(Finger, StaysAwayFromABoardThatWasPlayedBeforeItCame) {
  Game game({.parameters = {{"start_effect_type", 0}, {"start_se_delay_sec", 0}}});
  game.WaitForInput();
  // This completes a move, unlike the single pick in the test above, so the finger's steps no
  // longer fit the board and it must not appear.
  game.TapBolts({1, 0});
  game.StepSeconds(2.5f);
  EXPECT_FALSE(World::FindFirst<FingerTutorial>());
  game.TapBolts({2, 1});
  game.StepUntil([&] { return game.IsCleared(); });
}

TEST(Finger, LeavesThePreviewOfTheAddedBoltDeafToTaps) {
  Game game({.parameters = {{"is_show_cut_in", 0},
                            {"show_header_buttons_stage", 1},
                            {"is_show_transparent_add_container", 1}},
             .edit = [](DBModel& db) { db.Game.FingerTutorialStep.Value()->ContainerNumber = 9; }});
  game.WaitForInput();
  game.Puzzle().View().SetActiveAddContainerButton(false);
  // The board has bolts 0 to 2, so index 3 is where the preview of the added bolt stands.
  game.TapBolts({3});
  EXPECT_EQ(game.SettledBoard(), "111|2221|2");
}

TEST(Finger, GivesUpOnAStepThatNamesNoBolt) {
  Game game({.parameters = {{"is_show_cut_in", 0}},
             .edit = [](DBModel& db) { db.Game.FingerTutorialStep.Value()->ContainerNumber = 9; }});
  game.WaitForInput();
  game.TapBolts({2});
  EXPECT_EQ(game.SettledBoard(), "111|2221|^2");
  // The 2 from bolt 2 is in hand: bolt 0 ends in another colour and bolt 1 is full. Giving up has
  // to leave both taps and hints working.
  EXPECT_EQ(Hints(), "nf..");
  EXPECT_THAT(game.Events(), testing::Contains("Assert:FingerTutorialAbort"));
}

TEST(Warning, InterruptsTheStandingMessageAndCountsOncePerStage) {
  Game game({.board = "21|12|3333",
             .stage = 3,
             .parameters = {{"tutorial_display_stage_order_limit", 3},
                            {"tutorial_text_show_type_temporary", 2}}});
  // The 1 is refused by bolt 1, whose 2 is then in hand instead, and bolt 0 refuses that in turn.
  // The same warning is thus raised twice.
  game.TapBolts({0, 1, 0});
  game.StepSeconds(0.2f);
  EXPECT_EQ(game.TextOf("Message"), Word("tutorial_warn_same_color"));
  game.TapBolts({2});
  game.StepSeconds(0.2f);
  EXPECT_EQ(game.TextOf("Message"), Word("tutorial_warn_max_capacity"));
  game.StepSeconds(3);
  EXPECT_TRUE(game.IsVisible("OnCard"));
  EXPECT_EQ(game.TextOf("Message"), Word("tutorial_second"));

  const auto profile = DBModel::I()->Player.PlayerInfo.Value();
  // Two refusals over colour still count as 1 for this stage.
  EXPECT_EQ(profile->PlayerCurrentWarnedSameColorStageCount, 1);
  EXPECT_EQ(profile->PlayerCurrentWarnedMaximumStageCount, 1);
}

// An older stored master may hold styles that a download is now refused for; they take the card.
TEST(Warning, OfAStyleThatIsNoneStillEndsTheRefusedMove) {
  Game game({.board = "21|12|3333",
             .stage = 3,
             .parameters = {{"tutorial_display_stage_order_limit", 3},
                            {"tutorial_text_show_type_temporary", 0},
                            {"tutorial_text_show_type_permanent", 5}}});
  game.TapBolts({0, 1});
  // A refused move puts the old nut back and picks up the one from the bolt that was tapped. The
  // message style must not keep this from finishing.
  EXPECT_EQ(game.SettledBoard(), "21|1^2|3333");
  EXPECT_TRUE(game.IsVisible("OnCard"));
  EXPECT_EQ(game.TextOf("Message"), Word("tutorial_warn_same_color"));
  game.TapBolts({1});
  EXPECT_EQ(game.SettledBoard(), "21|12|3333");
}

TEST(Finger, LeadsThroughTheSecondStageWhateverTheStyleOfItsMessage) {
  Game game({.stage = 2,
             .scene = "InGame",
             .parameters = {{"is_show_cut_in", 0}, {"tutorial_text_show_type_permanent", 5}}});
  // The win is played through the finger's steps, so a message that held them up would fail here.
  game.WinStage();
  EXPECT_TRUE(game.IsCleared());
}

TEST(Hints, MarkEveryOtherBoltWhileANutIsInHand) {
  Game game({.board = "21|31|12|2233|", .stage = 3, .parameters = {{"is_show_cut_in", 0}}});
  game.TapBolts({0});
  game.Step();
  // With a 1 in hand, bolt 1 ends in a 1 and bolt 4 is empty, so both are correct. Bolt 2 ends in
  // a 2, bolt 3 is full, and the source gets no mark.
  EXPECT_EQ(Hints(), ".cnfc.");
  game.TapBolts({1});
  game.Step();
  EXPECT_EQ(Hints(), "......");
}

TEST(Hints, ReturnAfterAWrongMoveUntilAGoodOne) {
  Game game({.board = "21|12|", .stage = 6, .parameters = {{"is_show_cut_in", 0}}});
  game.TapBolts({0});
  EXPECT_EQ(Hints(), "....");
  game.TapBolts({1});
  // After the refusal the 2 of bolt 1 is in hand: bolt 0 is wrong, the empty bolt 2 is correct.
  EXPECT_EQ(Hints(), "n.c.");
  // Moving the 2 to the empty bolt is a good move, so the next pick shows no hints again.
  game.TapBolts({2, 0});
  EXPECT_EQ(Hints(), "....");
}

TEST(Shine, MarksTheNutsThatCanMoveUntilOneIsPicked) {
  Game game({.board = "2221|31|12", .stage = 4, .parameters = {{"tutorial_piece_shine_delay", 3}}});
  const auto shining = [&] {
    std::vector<int> bolts;
    for (const auto& bolt : game.Puzzle().Model()->PieceContainers) {
      // Every bolt must hold a nut, as Top() is followed without a check. This board has no empty
      // bolt, and picking from bolt 2 leaves one nut there.
      if (bolt->Top()->View()->GetObject().FindBelow<PieceSkinView>()->GetShinePower() > 0) {
        bolts.push_back(bolt->ContainerIndex());
      }
    }
    return bolts;
  };
  game.StepUntil([&] { return !shining().empty(); }, 4);
  // Only the 1 on bolt 0 has a place to go, on bolt 1. The reverse move fails because bolt 0 is
  // full, and no other bolt ends in a 2.
  EXPECT_THAT(shining(), testing::ElementsAre(0));

  game.TapBolts({2});
  game.StepSeconds(0.2f);
  for (int frame = 0; frame < 120; ++frame, game.Step()) ASSERT_THAT(shining(), testing::IsEmpty());
}

}  // namespace
}  // namespace pellow::test
