// Deals colours into containers at random, and can insist on a board that the solver solves. It is
// a designer's tool: no scene of the game carries one, and the stage dealer keeps its own.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "puzzle/solver/solver.h"

namespace pellow::SortPuzzleSolver {

class PieceRandomAllocator : public Component {
 public:
  /// Throws std::runtime_error once `_allocationTimeout` has passed.
  Rows AllocateRandom();

  /// Fills one container for each colour and leaves the rest empty. When there are too few
  /// containers, `_containerCount` is raised for good.
  Rows AllocateRandomWithoutSolve();

  bool CanSolve(const Rows& allocation) const;

  /// One line for each container, padded to the eight slots of the stage-content table.
  static std::string FormatAllocationAsTsv(const Rows& allocation);

  // Wired by the template.
  std::vector<int> _colors;  ///< Each yields a full container's worth of pieces.
  int _containerCount = 11;
  int _containerCapacity = 4;
  bool _onlySolvable = false;
  int _solverMaxLoopCount = 100000;
  float _allocationTimeout = 3;  ///< In seconds of real time.
  SolveMethod _solveMethod = SolveMethod::DFS;
};

}  // namespace pellow::SortPuzzleSolver
