#include "search/win_search.h"

#include <gmock/gmock.h>

#include "database/schema/master_rules.h"

namespace pellow::test {
namespace {

using namespace tools;
using testing::Contains;
using testing::Not;

Position After(const Board& board, std::vector<Move> moves) {
  Position position(board);
  for (const Move move : moves) {
    EXPECT_THAT(position.LegalMoves(), Contains(move));
    position.Play(move);
  }
  return position;
}

Position::Key KeyOf(std::string_view board) { return Position(ParseBoard(board)).GetKey(); }

Board Hiding(Board board) {
  board.hidden = true;
  return board;
}

TEST(Position, FollowsTheRulesOfGimmicks) {
  const struct {
    const char* what;
    Board board;
    std::vector<Move> moves;
    Board outcome;
  } kCases[] = {
      {"a hidden nut stops a run",
       Hiding(ParseBoard("2111|2|")),
       {{0, 2}},
       Hiding(ParseBoard("211|2|1"))},
      {"it shows once it is on top",
       Hiding(ParseBoard("2111|2||")),
       {{0, 2}, {0, 3}},
       Hiding(ParseBoard("21|2|1|1"))},
      {"an invisible nut goes alone",
       {.capacity = 4, .bolts = {{2, 1, 1}, {2}, {}}, .invisible = true},
       {{0, 2}},
       {.capacity = 4, .bolts = {{2, 1}, {2}, {1}}, .invisible = true}},
  };
  for (const auto& [what, board, moves, outcome] : kCases) {
    EXPECT_EQ(After(board, moves).GetKey(), Position(outcome).GetKey()) << what;
  }
}

TEST(Position, FollowsTheRulesOfPlates) {
  const struct {
    const char* what;
    const char* board;
    std::vector<Move> moves;
    const char* outcome;
  } kCases[] = {
      {"a plate stops a run", "1-11|223|", {{0, 2}}, "1-|223|11"},
      {"a plate takes any colour", "1-|23|4", {{2, 0}}, "1-4|23|"},
      {"it goes when both halves are on top", "1-|23|", {{1, 2}}, "1|2|3"},
      {"one plate goes for each move", "1-|2|3-|45|", {{3, 4}}, "1|2|3-|4|5"},
      {"the other goes with the next", "1-|2|3-|45||", {{3, 4}, {0, 5}}, "|2|3|4|5|1"},
  };
  for (const auto& [what, board, moves, outcome] : kCases) {
    EXPECT_EQ(After(ParseBoard(board), moves).GetKey(), KeyOf(outcome)) << what;
  }
  EXPECT_THAT(Position(ParseBoard("1-|23|")).LegalMoves(), Not(Contains(Move{0, 2})));
  EXPECT_FALSE(Position(ParseBoard("1-111|2222")).IsWon());
  EXPECT_THROW(Position(ParseBoard("11-|2")), std::invalid_argument);
}

TEST(WinSearch, CountsTheMovesThatEachRuleCosts) {
  const auto moves = [](const Board& board, Rules rules = {}) {
    return FindWin(board, rules).value().size();
  };
  Board board = ParseBoard("11|11");
  EXPECT_EQ(moves(board), 1u);
  EXPECT_EQ(moves(board, {.continuousMove = false}), 2u);
  board.invisible = true;
  EXPECT_EQ(moves(board), 2u);

  // A bolt of one colour is not finished before its hidden nuts have been dug out.
  board = ParseBoard("1111|");
  board.hidden = true;
  EXPECT_EQ(moves(board), 4u);
}

TEST(WinSearch, FindsNothingWhereTheRulesLeaveNoWay) {
  EXPECT_TRUE(FindWin(ParseBoard("112|221|", 3)));
  EXPECT_FALSE(FindWin(ParseBoard("1-12|221|", 3)));

  const Board noMatch = ParseBoard("213|323|1|12", 3);
  EXPECT_FALSE(FindWin(noMatch));
  EXPECT_TRUE(FindWin(noMatch, {.sameColor = false}));

  // Seen through, a board has no win; a search that stops at a win has not seen it through.
  EXPECT_TRUE(SearchWin(ParseBoard("2112|2112|")).isExhaustive);
  EXPECT_FALSE(SearchWin(ParseBoard("112|221|", 3)).isExhaustive);

  // One that stops at a limit has not either, and says what it took.
  const WinSearch stopped =
      SearchWin(ParseBoard("213|323|1|12", 3), {.sameColor = false}, {.positions = 5});
  EXPECT_FALSE(stopped.win);
  EXPECT_FALSE(stopped.isExhaustive);
  EXPECT_GE(stopped.positions, 5u);
}

// Each board with its truth, worked out by hand: the start check of a master, the board of the
// search and the search itself must all come to it.
TEST(MoveRule, GivesTheStartCheckAndTheSearchOneTruth) {
  const struct {
    const char* what;
    Board board;
    Rules rules;
    bool hasMove, isWinnable;
  } kCases[] = {
      {"a plate holds a top", ParseBoard("1212-|2121|"), {}, false, false},
      {"it holds full bolts too", ParseBoard("1111-|2222|"), {}, false, false},
      {"a plate keeps a full bolt of one colour unfinished",
       ParseBoard("1-111|2222||"),
       {},
       true,
       true},
      {"so do hidden nuts", Hiding(ParseBoard("1111|2222|3333|")), {}, true, true},
      {"full and mixed", ParseBoard("12|21", 2), {}, false, false},
      {"no top matches", ParseBoard("213|323|1|12", 3), {}, false, false},
      {"unless colours may mix", ParseBoard("213|323|1|12", 3), {.sameColor = false}, true, true},
      {"a move that leads nowhere", ParseBoard("112|221|", 3), {}, true, true},
      {"nor does it with a plate", ParseBoard("1-12|221|", 3), {}, true, false},
      {"two bolts that mirror each other", ParseBoard("2112|2112|"), {}, true, false},
  };
  for (const auto& [what, board, rules, hasMove, isWinnable] : kCases) {
    SCOPED_TRACE(what);
    Shared::Database::MasterRules::StagePlay play{
        .layout = {board.capacity, static_cast<int>(board.bolts.size())},
        .gimmicks = {.hidden = board.hidden, .plates = true, .invisible = board.invisible},
        .bolts = board.bolts,
        .plates = board.plates};
    EXPECT_EQ(HasFirstMove(play, {rules.sameColor, rules.continuousMove}), hasMove);
    EXPECT_EQ(!Position(board, rules).LegalMoves().empty(), hasMove);

    const WinSearch search = SearchWin(board, rules);
    ASSERT_EQ(search.win.has_value(), isWinnable);
    EXPECT_EQ(search.isExhaustive, !isWinnable);
    if (isWinnable) {
      Position position(board, rules);
      for (const Move move : *search.win) position.Play(move);
      EXPECT_TRUE(position.IsWon());
    }
  }
}

TEST(Fingerprint, IgnoresColourNamesAndBoltOrder) {
  EXPECT_EQ(Fingerprint(ParseBoard("1123|2231|3312||")),
            Fingerprint(ParseBoard("|5579|7795||9957")));
  EXPECT_NE(Fingerprint(ParseBoard("1123|2231|3312||")),
            Fingerprint(ParseBoard("1132|2231|3312||")));
}

}  // namespace
}  // namespace pellow::test
