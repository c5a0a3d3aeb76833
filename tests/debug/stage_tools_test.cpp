/*
 * Checks the developer tools for stages: the page that validates stage tables and counts moves,
 * and the routine that solves a stage by itself. The page tests write rows into the loaded tables,
 * run an entry or a method of the page, and compare the lines printed or the verdict returned. The
 * solver tests start the routine on a running stage and step the game until the stage is cleared
 * or the routine ends.
 */
#include <gmock/gmock.h>

#include "debug/pages/stage_master_test.h"
#include "engine/core/strings.h"
#include "ingame/in_game_presenter.h"
#include "services/stage_service.h"
#include "tester.h"

namespace pellow::test {
namespace {

using namespace testing;
using DebugMenu::StageMasterTest;

constexpr char kPage[] = "ステージマスタテスト";
constexpr int kContent = 90000;

std::vector<std::string> LinesPrintedBy(const std::function<void()>& act) {
  internal::CaptureStdout();
  Guarded(act);
  std::vector<std::string> lines = Split(internal::GetCapturedStdout(), '\n');
  // Splitting a text that ends in a newline leaves one empty piece at the end. The printed text
  // must therefore end in a newline, or the last real line is lost here.
  lines.pop_back();
  return lines;
}

/// Makes "1122|2211||" the rows of kContent, one digit to a slot.
template <class T>
void SetContent(BaseDAO<T>& table, const std::string& rows) {
  ClearRows(table);
  // An empty text leaves the table with no rows at all, which is a different case from a lone bar,
  // whose rows hold four zeros.
  if (rows.empty()) return;
  for (std::string digits : Split(rows, '|')) {
    // Short rows are filled up with zeros, the mark of an empty slot: "01" becomes 0, 1, 0, 0, and
    // nothing between two bars becomes an empty bolt.
    digits.resize(4, '0');
    T& row = AppendRow(table);
    row.ContentId = kContent;
    for (size_t i = 0; int* slot : {&row.Piece1, &row.Piece2, &row.Piece3, &row.Piece4}) {
      *slot = digits[i++] - '0';
    }
  }
}

// Starts the solver on the presenter of the stage in play, so a stage must be running. A default
// token can never be stopped, so without one the routine goes on until it ends by itself.
Routine AutoSolve(std::stop_token token = {}) {
  InGamePresenter& stage = *World::FindFirst<InGamePresenter>();
  return StartRoutine(stage, stage.Debug_AutoSolve(0.05f, token));
}

TEST(StageMasterTest, PassesEveryShippedStage) {
  Tester game;
  const size_t normal = StageService::I()->Debug_GetStageDTOs().size();
  const size_t special = StageService::I()->Debug_GetStageSpecialDTOs().size();
  const std::pair<const char*, size_t> checks[] = {
      {"stage を整合性チェック", normal - 2},
      {"stage_special を整合性チェック", special},
      {"stage_content を解けるかチェック", normal + special}};
  for (const auto& check : checks) {
    game.OpenPage(kPage);
    const auto lines = LinesPrintedBy([&] {
      game.Choose(check.first);
      // One frame is stepped for each expected line, so a check has to get through at least one
      // stage per frame for its lines to be captured.
      game.Step(check.second);
    });
    EXPECT_THAT(lines, AllOf(SizeIs(check.second), Each(EndsWith(": OK")))) << check.first;
  }
}

TEST(StageMasterTest, FindsWhatDoesNotFitItsLayout) {
  Tester game;
  StageMasterTest& page = *World::FindFirst<StageMasterTest>();
  // Layout 407 has rows of four and three bolts, for four nuts each.
  const char* sound = "1122|2233|3344|4455|5511||";
  // The sound rows are five full bolts and two empty ones, which makes the seven of layout 407.
  // The last four cases have no rows, an empty bolt ahead of a full one, a bolt with three nuts,
  // and four full bolts with three empty ones.
  const struct {
    const char *pieces, *plates;
    int position;
    bool isOk;
  } cases[] = {{sound, "", 407, true},
               {sound, "01||1", 407, true},
               {sound, "02", 407, false},
               {sound, "|||1", 407, false},
               {sound, "||||1", 407, false},
               {sound, "|||||1", 407, false},
               {sound, "", 406, false},
               {sound, "", 507, false},
               {sound, "", 999, false},
               {"", "", 407, false},
               {"1122|2233|3344|4455||5511|", "", 407, false},
               {"1122|2233|3344|4455|551||", "", 407, false},
               {"1122|2233|3344|4411|||", "", 407, false}};
  for (const auto& [pieces, plates, position, isOk] : cases) {
    SetContent(DBModel::I()->Game.StageContent, pieces);
    SetContent(DBModel::I()->Game.StagePlateContent, plates);
    // The same page serves all the cases, so its cache has to be renewed after the tables change
    // and before the verdict is asked for.
    page.UpdateStageCache();
    EXPECT_EQ(page.TestStageHybridAndPrintLog(kContent, position), isOk)
        << pieces << ", plates " << plates << ", position " << position;
  }
}

TEST(StageMasterTest, CountsMovesOrSaysWhyItCannot) {
  Tester game;
  const auto count = [&](const char* entry, const char* pieces) {
    SetContent(DBModel::I()->Game.StageContent, pieces);
    game.OpenPage(kPage);
    return LinesPrintedBy([&] { game.Enter(entry, std::to_string(kContent)); });
  };
  EXPECT_THAT(count("手数確認", "11|22|"),
              ElementsAre("stage_content_id=90000: 0 手以下で解けます"));
  // The printed move counts bolts from 1: the single 2 on the second bolt joins the pair on the
  // third.
  EXPECT_THAT(count("最短手数確認 (激重)", "111|2|22"),
              ElementsAre("stage_content_id=90000: 最小 1 手で解けます", "2 -> 3"));

  // The second case has four nuts of one colour against three of the other. In the third the top
  // nuts are 2 and 1, and there is no empty bolt to move either to.
  const std::pair<const char*, const char*> failures[] = {
      {"", "ステージの定義がありません"},
      {"1111|222|", "色ごとのピース数が揃っていません"},
      {"12|21", "詰んでいます"}};
  for (const auto& [pieces, message] : failures) {
    EXPECT_THAT(count("手数確認", pieces), ElementsAre(message));
    EXPECT_THAT(game.TakeErrors(), ElementsAre(message));
    game.Press("DebugList/Close");
  }
}

TEST(AutoSolve, ClearsAHiddenAPlateAndAnInvisibleStageWithANutInHand) {
  const std::pair<int, bool PuzzleDTO::*> stages[] = {{11, &PuzzleDTO::IsHiddenStage},
                                                      {16, &PuzzleDTO::IsPlateStage},
                                                      {25, &PuzzleDTO::IsInvisibleStage}};
  for (const auto& stage : stages) {
    Installation().Launch({.stage = stage.first, .scene = "InGame"}, [&](Game& game) {
      game.WaitForInput();
      const SortPuzzleModel& board = *game.Puzzle().Model();
      ASSERT_TRUE(board.PuzzleDTO().*stage.second);
      // Taps bolts from the left until one gives up a nut, so that the solver has to begin with a
      // nut already raised.
      for (int bolt = 0; !board.IsPicking; ++bolt) game.TapBolts({bolt});
      AutoSolve();
      game.StepUntil([&] { return game.IsCleared(); });
    });
  }
}

TEST(AutoSolve, TouchesNothingOnceCancelled) {
  Game game({.board = "1122|2211||"});
  std::stop_source source;
  const Routine solve = AutoSolve(source.get_token());
  source.request_stop();
  game.Step();
  EXPECT_FALSE(solve.IsRunning());
  // The ^ stands before a raised nut. The first tap happens as the routine starts, ahead of the
  // stop request, so one nut may be up but none has changed bolts.
  EXPECT_THAT(game.SettledBoard(), AnyOf("112^2|2211||", "1122|221^1||"));
}

TEST(AutoSolve, EndsWhenAShortAddedBoltKeepsRefusingItsPlan) {
  Game game({.board = "1212|2121", .addBolts = 1});
  game.Press("AddBolt");
  game.SettledBoard();
  const Routine solve = AutoSolve();
  game.StepUntil([&] { return !solve.IsRunning(); });
  EXPECT_FALSE(game.IsCleared());
  // Giving up must also put the nut in hand back down.
  EXPECT_THAT(game.SettledBoard(), Not(HasSubstr("^")));
}

}  // namespace
}  // namespace pellow::test
