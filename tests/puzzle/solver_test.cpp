/*
 * Compares the packed solver with a plain search written here, and pins down the board state, the
 * search limit and the random dealer that both rely on. The dealer makes boards, both searches run
 * on them, and their results and moves must agree step for step, not just in whether a solution
 * exists. That makes the order in which moves are listed and states are visited part of what is
 * tested. The random tests seed the shared generator first, so their boards repeat from run to
 * run.
 */
#include "puzzle/solver/solver.h"

#include <gmock/gmock.h>

#include <deque>
#include <set>

#include "engine/core/errors.h"
#include "engine/core/random.h"
#include "puzzle/solver/piece_random_allocator.h"

namespace pellow::test {
namespace {

using namespace SortPuzzleSolver;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::ThrowsMessage;
using Path = std::vector<std::pair<int, int>>;

Path PathOf(const Solution& solution) {
  Path path;
  for (const Step& step : solution.steps) path.emplace_back(step.from, step.to);
  return path;
}

/// The same search on whole states, with nothing packed.
std::pair<SolveResult, Path> SolvePlainly(const BoardState& start, SolveMethod method,
                                          bool continuousMove) {
  // With sorting on, boards that differ only in the order of their containers share one key and
  // are explored once.
  const auto key = [](const BoardState& state) {
    return state.SortBeforeCompare() ? state.ToSortedString() : state.ToString();
  };
  std::set<std::string> visited = {key(start)};
  std::deque<std::pair<BoardState, Path>> frontier = {{start, {}}};
  for (;;) {
    // The entry is copied, because the pop on the next line destroys the original. Taking from the
    // back makes the deque a stack for DFS, and from the front a queue for BFS.
    const auto [state, path] = method == SolveMethod::DFS ? frontier.back() : frontier.front();
    method == SolveMethod::DFS ? frontier.pop_back() : frontier.pop_front();
    if (state.IsGoal()) return {SolveResult::Solved, path};
    for (const Step& step : state.EnumerateNextStates(continuousMove)) {
      // A state is marked when it is queued, not when it is taken out. Marking it later would let
      // duplicates in and could change which path is found.
      if (!visited.insert(key(step.next)).second) continue;
      frontier.emplace_back(step.next, path).second.emplace_back(step.from, step.to);
    }
    // A dead end reports the path to the last state expanded, and the solver has to report the
    // same one.
    if (frontier.empty()) return {SolveResult::Checkmate, path};
  }
}

TEST(BoardState, KeysAndEquality) {
  const Rows rows = {{2}, {}, {1, 1}}, reordered = {{1, 1}, {2}, {}};
  // The plain key keeps container order and ends each piece with a comma. The sorted key orders
  // the rows as text, so the empty one comes first.
  EXPECT_EQ(BoardState(4, rows, false).ToString(), "2,\n\n1,1,\n");
  EXPECT_EQ(BoardState(4, rows, false).ToSortedString(), "\n1,1\n2");
  EXPECT_TRUE(BoardState(4, rows, true) == BoardState(4, reordered, true));
  EXPECT_FALSE(BoardState(4, rows, false) == BoardState(4, reordered, false));
}

TEST(BoardState, StatesThatShareAHashStayDifferent) {
  std::unordered_map<uint32_t, int> firstWithHash;
  const auto state = [](int color) { return BoardState(4, {{color}}, false); };
  // The loop has no bound and ends at the first repeated hash. Emplace then keeps the earlier
  // colour, so the two boards compared differ although their hashes match.
  for (int color = 1;; ++color) {
    const auto [first, isNew] = firstWithHash.emplace(state(color).GetHashCode(), color);
    if (isNew) continue;
    EXPECT_FALSE(state(color) == state(first->second));
    break;
  }
}

TEST(BoardState, ListsMovesBySourceThenTargetAndLeavesClearedContainersAlone) {
  // With room for three, container 2 takes only one of the two 1s from container 0, while the
  // empty one takes both. The full row of 3s is never a source.
  const BoardState state(3, {{2, 1, 1}, {3, 3, 3}, {2, 1}, {}}, false);
  std::vector<std::string> steps;
  for (const Step& step : state.EnumerateNextStates(true)) steps.push_back(step.next.ToString());
  EXPECT_THAT(steps, ElementsAre("2,1,\n3,3,3,\n2,1,1,\n\n", "2,\n3,3,3,\n2,1,\n1,1,\n",
                                 "2,1,1,\n3,3,3,\n2,\n1,\n"));
}

TEST(Solver, ExploresExactlyAsASearchOnWholeStatesDoes) {
  Random::Seed(1);
  PieceRandomAllocator allocator;
  // Negative and large colours check that packing does not depend on small positive numbers.
  allocator._colors = {7, -2, 1000, 4};
  allocator._containerCapacity = 3;
  std::set<SolveResult> results;

  for (int round = 0; round < 64; ++round) {
    const auto method = round & 1 ? SolveMethod::BFS : SolveMethod::DFS;
    // The bits of the round choose the case: 13 is BFS with single moves, sorted, on 6 containers.
    const bool continuousMove = round & 2, sorted = round & 4;
    allocator._containerCount = sorted && (round & 8) ? 6 : 5;
    const Rows rows = allocator.AllocateRandom();

    // The plain search has no limit, so this one must be high enough never to be reached, or the
    // results would differ.
    const Solution solution = Solver(3, rows, sorted).Solve(method, 100'000, continuousMove);
    EXPECT_EQ(std::pair(solution.result, PathOf(solution)),
              SolvePlainly({3, rows, sorted}, method, continuousMove))
        << testing::PrintToString(rows);
    if (solution.result == SolveResult::Solved) {
      EXPECT_TRUE(solution.steps.back().next.IsGoal());
    }
    results.insert(solution.result);
  }
  // The set keeps enum order. Both outcomes must have occurred, and LoopOver must not.
  EXPECT_THAT(results, ElementsAre(SolveResult::Solved, SolveResult::Checkmate));
}

TEST(Solver, TestsItsLimitAfterEachExpansion) {
  const auto solve = [](Rows rows, int limit) {
    return Solver(2, std::move(rows), true).Solve(SolveMethod::DFS, limit, true);
  };
  EXPECT_EQ(solve({{1, 1}, {}}, 0).result, SolveResult::Solved);
  EXPECT_THAT(solve({{1, 1}, {}}, 0).steps, IsEmpty());
  // One expansion happens even with a limit of 0, so a board one move from its goal is still
  // solved. Two moves need a limit of 1.
  EXPECT_EQ(solve({{1}, {1}}, 0).result, SolveResult::Solved);

  const Rows twoMoves = {{1}, {1}, {2}, {2}};
  EXPECT_EQ(solve(twoMoves, 0).result, SolveResult::LoopOver);
  EXPECT_THAT(solve(twoMoves, 0).steps, IsEmpty());
  EXPECT_THAT(solve(twoMoves, 1).steps, SizeIs(2));
}

TEST(Solver, RefusesBadInputAndCanBeCancelled) {
  EXPECT_THROW(Solver(2, {{1, 1, 0}}, true), std::invalid_argument);

  const Solver solver(2, {{1}, {1}}, true);
  // The value 2 names no method and is refused when solving starts, not when the solver is built.
  EXPECT_THROW(solver.Solve(static_cast<SolveMethod>(2), 10, true), std::out_of_range);
  std::stop_source stop;
  stop.request_stop();
  EXPECT_THROW(solver.Solve(SolveMethod::BFS, 10, true, stop.get_token()), Cancelled);
}

TEST(PieceRandomAllocator, FillsOneContainerPerColourAndAddsContainersWhenShort) {
  PieceRandomAllocator allocator;
  allocator._colors = {1, 2, 3};
  allocator._containerCount = 4;
  // Three colours with four pieces each fill three containers and leave the fourth empty.
  EXPECT_THAT(allocator.AllocateRandom(), ElementsAre(SizeIs(4), SizeIs(4), SizeIs(4), IsEmpty()));

  allocator._containerCount = 2;
  std::multiset<int> pieces;
  for (const auto& row : allocator.AllocateRandom()) pieces.insert(row.begin(), row.end());
  EXPECT_THAT(pieces, ElementsAre(1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3));
  // Two containers cannot hold twelve pieces, so the allocator raises its own field to 3, and the
  // new count stays for later deals.
  EXPECT_EQ(allocator._containerCount, 3);

  // Rows are padded with zeros to eight columns, and no line break follows the last one.
  EXPECT_EQ(allocator.FormatAllocationAsTsv({{1, 2, 3}, {}}),
            "1\t2\t3\t0\t0\t0\t0\t0\n0\t0\t0\t0\t0\t0\t0\t0");
}

TEST(PieceRandomAllocator, DealsUntilSolvableOrOutOfTime) {
  Random::Seed(1);
  PieceRandomAllocator allocator;
  allocator._colors = {1, 2, 3, 4, 5};
  allocator._containerCount = 6;  // With one empty container most boards cannot be solved.
  allocator._onlySolvable = true;
  allocator._allocationTimeout = 600;
  for (int deal = 0; deal < 10; ++deal) EXPECT_TRUE(allocator.CanSolve(allocator.AllocateRandom()));

  // With no time at all the allocator gives up before its first deal, hence a tried count of 0.
  allocator._allocationTimeout = 0;
  EXPECT_THAT([&] { allocator.AllocateRandom(); },
              ThrowsMessage<std::runtime_error>(HasSubstr("triedCount=0")));
}

}  // namespace
}  // namespace pellow::test
