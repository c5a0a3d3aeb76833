// Searches the states of a board for a way to sort it. A solver is made for one check and dropped
// after it; it runs on the calling thread and shares nothing with other solvers.
#pragma once

#include <stop_token>
#include <vector>

#include "puzzle/solver/board_state.h"

namespace pellow::SortPuzzleSolver {

enum class SolveMethod {
  DFS = 0,  ///< Finds some solution quickly.
  BFS = 1,  ///< Finds a shortest one.
};

enum class SolveResult {
  Solved = 0,
  Checkmate = 1,  ///< Every state that can be reached was examined.
  LoopOver = 2,   ///< The search gave up at its limit.
};

struct Solution {
  SolveResult result;

  /// First move first. After Checkmate they lead to the last state examined; after LoopOver there
  /// are none.
  std::vector<Step> steps;
};

class Solver {
 public:
  /// Throws std::invalid_argument when a row is longer than `capacity`.
  Solver(int capacity, Rows initialBoard, bool sortBeforeCompare);

  /// Expands at most `maxLoopCount` + 2 states. Throws Cancelled once the token is stopped.
  Solution Solve(SolveMethod method, int maxLoopCount, bool continuousMove,
                 std::stop_token cancellationToken = {}) const;

 private:
  int _capacity;
  BoardState _initialState;
};

}  // namespace pellow::SortPuzzleSolver
