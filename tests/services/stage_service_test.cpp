/*
 * Checks how the number of a level becomes a stage: by its order row, by bridging a gap in the
 * tables, or by a random draw once the order has run out. The tests work on small tables in which
 * ids and row numbers agree, and WithDraws sets how the draws go. They then bend single rows in
 * memory and ask the service again. The last group plays many levels and compares every outcome
 * with the list that StageDeal works out from the same tables.
 */
#include "services/stage_service.h"

#include <gmock/gmock.h>

#include <set>

#include "support/game.h"

namespace pellow::StageDeal {

// GoogleTest finds this by the namespace of its argument, so it has to stand beside Dealt and not
// among the tests.
void PrintTo(const Dealt& dealt, std::ostream* out) {
  *out << "row " << dealt.stage << (dealt.gimmicks.hidden ? " hidden" : "")
       << (dealt.gimmicks.plates ? " plates" : "")
       << (dealt.gimmicks.invisible ? " invisible" : "");
}

}  // namespace pellow::StageDeal

namespace pellow::test {
namespace {

using testing::ElementsAre;

// Stages 1 to 8, of which 1 to 6 are in the order; special stages 1 to 4. Each order row has the
// background of its number.
void FillSmallTables(DBModel& db) {
  GameMasterModel& master = db.Game;
  for (TableDAO* table : std::initializer_list<TableDAO*>{
           &master.Stage, &master.StageOrder, &master.StageSpecial, &master.StageSpecialOrder}) {
    ClearRows(*table);
  }
  // Stages 7 and 8 get no order row, so they can be reached only by a draw and have no look of
  // their own.
  for (int id = 1; id <= 8; ++id) AppendRow(master.Stage).StageId = id;
  for (int id = 1; id <= 6; ++id) {
    StageOrderDTO& order = AppendRow(master.StageOrder);
    order.StageId = order.BackgroundId = id;
    // Green marks a look that comes from an order row. The default is blue and the hard one red,
    // so a colour tells where it came from.
    order.StartBarColor = "#00FF00";
  }
  for (int id = 1; id <= 4; ++id) {
    AppendRow(master.StageSpecial).StageId = id;
    StageSpecialOrderDTO& order = AppendRow(master.StageSpecialOrder);
    order.StageId = id;
    order.IsShowAdsOnExit = 1;
  }
}

// Only stages with an id above the threshold are drawn: 7 leaves just stage 8. The special stages
// have a threshold of 3, which leaves their stage 4. A span of 5 hides at every fifth level, and a
// span of 0 switches its feature off.
GameOptions WithDraws(float threshold, float queueCount) {
  return {.scene = kEmptyScene,
          .parameters = {{"random_release_mix_stage_order", threshold},
                         {"random_release_mix_stage_special_order", 3},
                         {"random_stage_queue_count", queueCount},
                         {"enable_hide_gimmick_on_random_span_in_normal", 5},
                         {"enable_appeal_special_on_random_span", 0}},
          .words = {{"default_bar_color", "#0000FF"}, {"hard_bar_color", "#FF0000"}},
          .edit = FillSmallTables};
}

StageData Normal(int number) { return StageService::I()->GetStageDataAtNormal(number); }

// Level 100 lies far past the six order rows, so each call is a draw. The set sorts the ids and
// drops repeats, which lets a test name them in order.
std::set<int> DrawnStages(int draws) {
  std::set<int> ids;
  while (draws-- > 0) ids.insert(Normal(100).StageId);
  return ids;
}

TEST(Stages, FollowTheOrderAndBridgeItsGaps) {
  Game game(WithDraws(7, 0));
  GameMasterModel& master = DBModel::I()->Game;
  // Values() counts from 0, so [1] is the row of level 2, [2] that of level 3 and [3] that of
  // level 4.
  master.StageOrder.Values()[1]->EnablePlateGimmick = 1;
  master.StageOrder.Values()[1]->IsHard = 2;  // Only exactly 1 is on.
  master.StageOrder.Values()[2]->StageId = 99;
  master.Stage.Values()[3]->StageId = 0;

  const StageData authored = Normal(2);
  EXPECT_EQ(authored.StageId, 2);
  EXPECT_TRUE(authored.EnablePlateGimmick);
  EXPECT_FALSE(authored.IsHardMode);

  // No order row names stage 3 any more, so the level takes the stage of its own number with the
  // default look.
  const StageData withoutOrder = Normal(3);
  EXPECT_EQ(withoutOrder.StageId, 3);
  EXPECT_TRUE(withoutOrder.IsShowAdsOnClear);
  EXPECT_EQ(withoutOrder.StartBarColor, Color::Hex(0x0000FF));

  // Here the order row is present but its stage is not. A stage is drawn, which can only be 8, and
  // the background still comes from row 4.
  const StageData withoutStage = Normal(4);
  EXPECT_EQ(withoutStage.StageId, 8);
  EXPECT_EQ(withoutStage.BackgroundId, 4);
}

TEST(Stages, PastTheOrderAreHardUnlessTheDrawnOneHasALookOfItsOwn) {
  Game game(WithDraws(5, 1));
  // Three levels draw from the stages 6, 7 and 8 without a repeat, so exactly one of them is stage
  // 6, which has an order row, and both outcomes are met.
  for (int number = 9; number <= 11; ++number) {
    const StageData stage = Normal(number);
    const bool hasOwnOrder = stage.StageId == 6;
    EXPECT_EQ(stage.StageOrderId, number);
    EXPECT_EQ(stage.IsHardMode, !hasOwnOrder);
    EXPECT_EQ(stage.StartBarColor, Color::Hex(hasOwnOrder ? 0x00FF00 : 0xFF0000));
    EXPECT_EQ(stage.BackgroundId, hasOwnOrder ? 6 : 0);
    // The span goes by the number of the level and not by the stage drawn; 10 is the only multiple
    // of 5 here.
    EXPECT_EQ(stage.EnableHideGimmick, number == 10);
    EXPECT_FALSE(stage.IsAskSpecialStageOnClear);
  }
}

TEST(Stages, AreNotDrawnAgainWhileTheyAreInTheQueue) {
  Game game(WithDraws(4, 2));
  // Four stages lie above the threshold, and each round of four draws must bring every one of
  // them. So with a count of 2, the fourth draw still avoids the three before it.
  for (int round = 0; round < 10; ++round) EXPECT_THAT(DrawnStages(4), ElementsAre(5, 6, 7, 8));
}

TEST(Stages, AreDrawnWithoutTheQueueAndThenWithoutTheThresholdWhenNoneIsLeft) {
  Game game(WithDraws(6, 20));
  // After two draws both stages are in the queue, which has room for far more. The queue is then
  // ignored, but the threshold still holds.
  EXPECT_THAT(DrawnStages(20), ElementsAre(7, 8));

  // Turns every id into 0 or 1, so that none is above the threshold of 6 and the draw has to do
  // without it.
  for (const auto& stage : DBModel::I()->Game.Stage.Values()) stage->StageId %= 2;
  EXPECT_THAT(DrawnStages(20), ElementsAre(0, 1));

  ClearRows(DBModel::I()->Game.Stage);
  EXPECT_THROW(Normal(100), MissingStageError);
}

// The values go in by position, and since all are switches, a changed order would compile and mix
// them up unnoticed.
StageDeal::Gimmicks GimmicksOf(const StageData& stage) {
  return {stage.EnableHideGimmick, stage.EnablePlateGimmick, stage.EnableInvisibleGimmick};
}

// One set of tables to deal from: the settings for WithDraws, and an edit of the master that is
// made after the launch.
struct Deals {
  const char* name;
  float threshold, hideSpan;
  void (*edit)(GameMasterModel&);
};

// The printed name also becomes the end of the test's name, so it must be unique and made of
// letters and digits.
void PrintTo(const Deals& deals, std::ostream* out) { *out << deals.name; }

const Deals kDeals[] = {
    {"AsWritten", 5, 5, [](GameMasterModel&) {}},
    // Level 3 is a gap in the order, and level 12 lies past it with its own order row.
    {"GapAndOwnRowPastTheOrder", 5, 4,
     [](GameMasterModel& master) {
       // Row 3 now speaks for stage 12, which leaves level 3 without a row and gives one to a
       // level past the order.
       master.StageOrder.Values()[2]->StageId = 12;
       master.StageOrder.Values()[2]->EnablePlateGimmick = 1;
       master.StageOrder.Values()[4]->EnableHideGimmick = 1;
       // Special stage 4 is the only one above the special threshold, so this switch sits on the
       // stage that the drawn special levels get.
       master.StageSpecialOrder.Values()[3]->EnableInvisibleGimmick = 1;
     }},
    {"ThresholdAboveAll", 99, 0,
     [](GameMasterModel& master) { master.StageOrder.Values()[1]->EnablePlateGimmick = 1; }},
    // Every level past the order hides, and an order row lacks its stage.
    {"AllHideAndARowLacksItsStage", 5, 1,
     [](GameMasterModel& master) {
       master.Stage.Values()[1]->StageId = 0;
       master.StageOrder.Values()[1]->EnableInvisibleGimmick = 1;
     }},
};

class Dealing : public testing::TestWithParam<Deals> {};

// The checks of a master walk the list of the ways in which stages are dealt; the game deals in
// those ways and in no other, however far a player goes.
TEST_P(Dealing, GoesOnlyTheWaysThatTheChecksOfAMasterWalk) {
  GameOptions options = WithDraws(GetParam().threshold, 1);
  options.parameters["enable_hide_gimmick_on_random_span_in_normal"] = GetParam().hideSpan;
  options.parameters["enable_appeal_special_on_random_span"] = 3;
  Game game(options);
  // Has to come before the decks are taken, so that they and the levels played see the same
  // tables.
  GetParam().edit(DBModel::I()->Game);
  StageService& stages = *StageService::I();

  std::set<StageDeal::Dealt> normal, special;
  const StageDeal::Deck normalDeck = stages.NormalDeck(), specialDeck = stages.SpecialDeck();
  // A level that draws draws anew each time that it is played, and three plays in a row draw
  // three stages.
  for (int level = 1; level <= 150; ++level) {
    // With a threshold of 5 the draw has the stages 6, 7 and 8, and three plays go through them
    // all, so one level shows every stage it can deal.
    for (int play = 0; play < 3; ++play) {
      const StageData stage = Normal(level);
      normal.insert(
          {StageDeal::RowOf(normalDeck.stages, stage.StageId).value(), GimmicksOf(stage)});
    }
  }
  for (int level = 1; level <= 30; ++level) {
    for (int play = 0; play < 3; ++play) {
      const StageData stage = stages.GetStageDataAtSpecial(level);
      special.insert(
          {StageDeal::RowOf(specialDeck.stages, stage.StageId).value(), GimmicksOf(stage)});
    }
  }
  // Equality works both ways: a deal that the list lacks fails, and so does a listed one that was
  // never met in play.
  EXPECT_EQ(normal, StageDeal::NormalDeals(normalDeck));
  EXPECT_EQ(special, StageDeal::SpecialDeals(specialDeck));
}

INSTANTIATE_TEST_SUITE_P(, Dealing, testing::ValuesIn(kDeals), testing::PrintToStringParamName());

TEST(SpecialStages, KeepTheirOwnSwitchesAndBorrowALookOnlyWhenDrawn) {
  Game game(WithDraws(0, 0));
  const StageData authored = StageService::I()->GetStageDataAtSpecial(2);
  EXPECT_EQ(authored.StageId, 2);
  // Stays 0 although the normal order row of stage 2 has background 2: a special level with its
  // own row borrows nothing.
  EXPECT_EQ(authored.BackgroundId, 0);

  // One past the four special rows, so the stage is drawn, and only stage 4 is above the threshold
  // of 3. Its background comes from the normal order, its switch for ads from its own special row.
  const StageData drawn = StageService::I()->GetStageDataAtSpecial(5);
  EXPECT_EQ(drawn.StageId, 4);
  EXPECT_EQ(drawn.BackgroundId, 4);
  EXPECT_TRUE(drawn.IsShowAdsOnExit);
  // The borrowed background must go into the answer only. Written into the row, it would stay for
  // every later level that uses it.
  EXPECT_EQ(DBModel::I()->Game.StageSpecialOrder.Values()[3]->BackgroundId, 0);

  ClearRows(DBModel::I()->Game.StageSpecial);
  EXPECT_THROW(StageService::I()->GetStageDataAtSpecial(2), MissingStageError);
}

}  // namespace
}  // namespace pellow::test
