#include "search/win_search.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <deque>
#include <map>
#include <set>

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
  // A mark with no nut beside it joins nothing, as the game sets it up; half a plate is refused.
  EXPECT_EQ(ParseBoard("11-|2").plates, ParseBoard("11|2").plates);
  EXPECT_THROW(Position({.capacity = 4, .bolts = {{1, 1}, {2}}, .plates = {{0, 1}, {0}}}),
               std::invalid_argument);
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
  const WinSearch stopped = SearchWin(
      ParseBoard("213|323|1|12", 3), {.sameColor = false},
      {.bytes = 5 * BytesPerPosition(ParseBoard("213|323|1|12", 3), {.sameColor = false})});
  EXPECT_FALSE(stopped.win);
  EXPECT_FALSE(stopped.isExhaustive);
  EXPECT_EQ(stopped.positions, 5u);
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
      // With both halves of the plate on top, the other bolts hold the other nuts exactly.
      {"a plate that comes free only when every other bolt is full",
       ParseBoard("33-1|33|111|2222"),
       {},
       true,
       true},
      {"and one nut more", ParseBoard("11-112|22221|33333|44444|", 5), {}, true, false},
  };
  for (const auto& [what, board, rules, hasMove, isWinnable] : kCases) {
    SCOPED_TRACE(what);
    const Shared::Database::MasterRules::StagePlay play{
        .layout = {board.capacity, static_cast<int>(board.bolts.size())}, .board = board};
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

/// The rules of play written once more, plainly and slowly, to hold the search to: every bolt in
/// its place, no two positions merged, each nut with its own flags.
class PlainBoard {
 public:
  PlainBoard(const Board& board, Rules rules)
      : _capacity(board.capacity), _invisible(board.invisible), _rules(rules) {
    for (size_t bolt = 0; bolt < board.bolts.size(); ++bolt) {
      auto& nuts = _bolts.emplace_back();
      for (const int colour : board.bolts[bolt]) {
        if (colour != 0) nuts.push_back({colour, board.hidden});
      }
      if (!nuts.empty()) nuts.back().hidden = false;
    }
    for (size_t bolt = 0; bolt < board.plates.size(); ++bolt) {
      for (size_t height = 0; height < board.plates[bolt].size(); ++height) {
        if (board.plates[bolt][height] == 1 && !_bolts[bolt][height].plate) {
          _bolts[bolt][height].plate = _bolts[bolt + 1][height].plate = ++_plates;
        }
      }
    }
  }

  bool IsWon() const {
    for (size_t bolt = 0; bolt < _bolts.size(); ++bolt) {
      if (!_bolts[bolt].empty() && !IsFinished(bolt)) return false;
    }
    return true;
  }

  std::vector<Move> Moves() const {
    std::vector<Move> moves;
    for (size_t from = 0; from < _bolts.size(); ++from) {
      if (_bolts[from].empty() || _bolts[from].back().plate || IsFinished(from)) continue;
      for (size_t to = 0; to < _bolts.size(); ++to) {
        if (to != from && Takes(to, _bolts[from].back().colour)) {
          moves.push_back({static_cast<int>(from), static_cast<int>(to)});
        }
      }
    }
    return moves;
  }

  void Play(Move move) {
    auto& from = _bolts[move.from];
    auto& to = _bolts[move.to];
    do {
      to.push_back(from.back());
      from.pop_back();
    } while (_rules.continuousMove && !_invisible && !from.empty() && !from.back().hidden &&
             !from.back().plate && from.back().colour == to.back().colour &&
             Takes(move.to, from.back().colour));
    for (auto& bolt : _bolts) {
      if (!bolt.empty()) bolt.back().hidden = false;
    }
    for (size_t bolt = 0; bolt < _bolts.size(); ++bolt) {
      const int plate = _bolts[bolt].empty() ? 0 : _bolts[bolt].back().plate;
      if (plate == 0) continue;
      for (size_t other = bolt + 1; other < _bolts.size(); ++other) {
        if (_bolts[other].empty() || _bolts[other].back().plate != plate) continue;
        _bolts[bolt].back().plate = _bolts[other].back().plate = 0;
        return;
      }
    }
  }

  /// Best first: of the positions seen and not yet looked into, the one with the fewest nuts out of
  /// place, and of equal ones the oldest. The count of positions that it saw up to a win, or none
  /// where it saw `limit` without one.
  std::optional<size_t> BestFirstWin(size_t limit) const {
    std::set<std::string> seen = {Text()};
    std::vector<PlainBoard> boards = {*this};
    std::set<std::pair<int, size_t>> open = {{OutOfPlace(), 0}};
    while (!open.empty() && seen.size() < limit) {
      const PlainBoard board = boards[open.begin()->second];
      open.erase(open.begin());
      if (board.IsWon()) return seen.size();
      for (const Move move : board.Moves()) {
        PlainBoard next = board;
        next.Play(move);
        if (!seen.insert(next.Text()).second) continue;
        open.emplace(next.OutOfPlace(), boards.size());
        boards.push_back(std::move(next));
      }
    }
    return std::nullopt;
  }

  /// Every position that can be reached, each seen once, until one is won.
  bool CanBeWon() const {
    std::set<std::string> seen = {Text()};
    std::deque<PlainBoard> open = {*this};
    for (; !open.empty(); open.pop_front()) {
      if (open.front().IsWon()) return true;
      for (const Move move : open.front().Moves()) {
        PlainBoard next = open.front();
        next.Play(move);
        if (seen.insert(next.Text()).second) open.push_back(next);
      }
    }
    return false;
  }

 private:
  struct Nut {
    int colour = 0;
    bool hidden = false;
    int plate = 0;  ///< Both halves of a plate carry its number.
  };

  bool IsFinished(size_t bolt) const {
    const auto& nuts = _bolts[bolt];
    return std::ssize(nuts) == _capacity && std::ranges::all_of(nuts, [&](const Nut& nut) {
             return nut.colour == nuts[0].colour && !nut.hidden && !nut.plate;
           });
  }

  /// The nuts that have to move: all but those of the longest run of their colour that stands on
  /// the bottom of a bolt.
  int OutOfPlace() const {
    int nuts = 0;
    std::map<int, int> staying;
    for (const auto& bolt : _bolts) {
      nuts += static_cast<int>(bolt.size());
      if (bolt.empty()) continue;
      int run = 1;
      while (run < std::ssize(bolt) && bolt[run].colour == bolt[0].colour) ++run;
      staying[bolt[0].colour] = std::max(staying[bolt[0].colour], run);
    }
    for (const auto& [colour, run] : staying) nuts -= run;
    return nuts;
  }

  bool Takes(size_t bolt, int colour) const {
    const auto& nuts = _bolts[bolt];
    if (std::ssize(nuts) >= _capacity) return false;
    if (nuts.empty() || nuts.back().plate) return true;
    if (nuts.back().hidden && !_invisible) return false;
    return !_rules.sameColor || nuts.back().colour == colour;
  }

  std::string Text() const {
    std::string text;
    for (const auto& bolt : _bolts) {
      for (const Nut& nut : bolt)
        text += fmt::format("{}{}{} ", nut.colour, nut.hidden ? "?" : "", nut.plate);
      text += '|';
    }
    return text;
  }

  std::vector<std::vector<Nut>> _bolts;
  int _capacity, _plates = 0;
  bool _invisible;
  Rules _rules;
};

Board With(Board board, bool hidden, bool invisible = false) {
  board.hidden = hidden;
  board.invisible = invisible;
  return board;
}

// Hard boards, each with its truth from a search of its own: the plain one above sees every
// position of a small board, and a win that the search finds on a large one is played to the end
// by the plain rules.
TEST(WinSearch, SettlesHardBoardsAsASearchOfItsOwnDoes) {
  constexpr Rules kLoose = {.sameColor = false, .continuousMove = false};
  const struct {
    const char* what;
    Board board;
    Rules rules;
    bool isWinnable;
  } kCases[] = {
      {"a long win with nearly every move legal",
       ParseBoard("46142324|13531652|34|2655451|63313566|25164414|1325226", 8), kLoose, true},
      {"another, from an empty bolt",
       ParseBoard("|26416325|42425354|55161245|42165361|61133641|53623423", 8), kLoose, true},
      {"two bolts that mirror each other", ParseBoard("2112|2112|"), {}, false},
      {"hidden nuts without a way",
       With(ParseBoard("5223|1443|33|541|452|5112"), true),
       {.continuousMove = false},
       false},
      {"hidden nuts that colours may mix on",
       With(ParseBoard("32|32414|12144|12333|241", 5), true),
       {.sameColor = false},
       true},
      {"plates without a way",
       ParseBoard("5114|4335||2214-|325-4|5123"),
       {.continuousMove = false},
       false},
      {"two plates", ParseBoard("2|4-4|32|134|3-112|2134"), kLoose, true},
      {"three plates that come free only when every other bolt is full",
       ParseBoard("784348||755316|126-685|125324|123-786|748564|182-231|757463", 6), kLoose, true},
      {"hidden nuts under a plate", With(ParseBoard("41|1-122|343|3421|32|4"), true), kLoose, true},
      {"a plate that can never come free", ParseBoard("1-22|311|233|", 3), kLoose, false},
      {"invisible nuts", With(ParseBoard("2411|32241|31241|4324|33", 5), false, true), kLoose,
       true},
      {"invisible nuts without a way",
       With(ParseBoard("2411|13|43423|3112|42432", 5), false, true),
       {.continuousMove = false},
       false},
  };
  for (const auto& [what, board, rules, isWinnable] : kCases) {
    SCOPED_TRACE(what);
    const WinSearch search = SearchWin(board, rules);
    ASSERT_EQ(search.win.has_value(), isWinnable);
    if (!isWinnable) {
      EXPECT_TRUE(search.isExhaustive);
      EXPECT_FALSE(PlainBoard(board, rules).CanBeWon());
      continue;
    }
    PlainBoard played(board, rules);
    for (const Move move : *search.win) {
      ASSERT_THAT(played.Moves(), Contains(move));
      played.Play(move);
    }
    EXPECT_TRUE(played.IsWon());
  }

  // Half of a plate lies under each of the two full bolts, and 26 nuts are left for 24 places.
  const WinSearch stuck = SearchWin(ParseBoard("|555422|233311|453534|11-2134|221454", 6), kLoose);
  EXPECT_TRUE(stuck.isExhaustive);
  EXPECT_EQ(stuck.positions, 0u);
}

// Nine bolts of six, eight colours, no rule of colour or runs, and plates at the lowest height that
// can come free, where they do so only when every other bolt is full. A search that heads for a
// win by one order alone spent millions of positions on each of these, or all its room; a plain
// best-first search wins them at once, and so must the proof, well within a room that it fills on
// no such board.
TEST(WinSearch, WinsWhatAPlainBestFirstSearchWinsAtOnce) {
  constexpr Rules kLoose = {.sameColor = false, .continuousMove = false};
  constexpr size_t kPlainLimit = 200'000, kRoom = 1'000'000;
  for (const char* text : {"715885|328|346-|276821|267745|385454|766313|711452|341862",
                           "216452|428211|657-728|754237|381117||354345|438866|667583"}) {
    SCOPED_TRACE(text);
    const Board board = ParseBoard(text, 6);
    ASSERT_TRUE(PlainBoard(board, kLoose).BestFirstWin(kPlainLimit));

    const WinSearch search =
        SearchWin(board, kLoose, {.bytes = kRoom * BytesPerPosition(board, kLoose)});
    ASSERT_TRUE(search.win);
    PlainBoard played(board, kLoose);
    for (const Move move : *search.win) {
      ASSERT_THAT(played.Moves(), Contains(move));
      played.Play(move);
    }
    EXPECT_TRUE(played.IsWon());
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
