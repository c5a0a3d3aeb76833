/*
 * Searches from the initial board until a sorted state turns up, the frontier runs empty or the
 * limit is passed. The frontier holds only state numbers, while SearchSpace keeps the states and
 * drops repeats, so the search ends even when moves lead in circles. The path found is then
 * replayed on BoardState, which gives the caller a full board for each move.
 */
#include "puzzle/solver/solver.h"

#include <memory>
#include <stdexcept>

#include "engine/core/errors.h"
#include "puzzle/solver/board_state_collection.h"
#include "puzzle/solver/search_space.h"

namespace pellow::SortPuzzleSolver {
namespace {

using StateId = SearchSpace::StateId;

std::unique_ptr<IBoardStateCollection<StateId>> MakeFrontier(SolveMethod method) {
  switch (method) {
    case SolveMethod::DFS: return std::make_unique<BoardStateStack<StateId>>();
    case SolveMethod::BFS: return std::make_unique<BoardStateQueue<StateId>>();
  }
  throw std::out_of_range("method");
}

// Needs the `continuousMove` of the search, because the path holds only containers and not how
// many pieces moved.
std::vector<Step> Replay(const BoardState& start, const std::vector<std::pair<int, int>>& path,
                         bool continuousMove) {
  std::vector<Step> steps;
  for (const auto& [from, to] : path) {
    const BoardState& state = steps.empty() ? start : steps.back().next;
    steps.push_back(state.BuildStep(from, to, continuousMove));
  }
  return steps;
}

}  // namespace

Solver::Solver(int capacity, Rows initialBoard, bool sortBeforeCompare)
    : _capacity(capacity), _initialState(capacity, std::move(initialBoard), sortBeforeCompare) {
  // Reads the rows from the state, as `initialBoard` has been moved from.
  for (const auto& row : _initialState.PieceNumbers()) {
    if (std::ssize(row) > capacity) {
      throw std::invalid_argument(
          "ピース数が Capacity を超えています。ゼロ埋めのデータがあれば取り除いてください。");
    }
  }
}

Solution Solver::Solve(SolveMethod method, int maxLoopCount, bool continuousMove,
                       std::stop_token cancellationToken) const {
  const auto frontier = MakeFrontier(method);
  SearchSpace space(_capacity, _initialState, continuousMove);
  StateId current = SearchSpace::kInitialState;
  frontier->Add(current);

  // Stands if the frontier runs empty without a goal.
  SolveResult result = SolveResult::Checkmate;
  for (int64_t loop = 0; frontier->Count() > 0; ++loop) {
    current = frontier->Remove();
    if (space.IsGoal(current)) {
      result = SolveResult::Solved;
      break;
    }
    space.Expand(current, *frontier);
    // Checked after expanding: with a limit of 0, the turns 0 and 1 both expand a state before the
    // search gives up.
    if (loop > maxLoopCount) return {SolveResult::LoopOver};
    if (cancellationToken.stop_requested()) throw Cancelled();
  }
  return {result, Replay(_initialState, space.PathTo(current), continuousMove)};
}

}  // namespace pellow::SortPuzzleSolver
