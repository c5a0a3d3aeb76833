/*
 * Shuffles a full set of pieces for each colour into as many rows as there are colours, and
 * returns the first board that is accepted. AllocateRandom repeats the deal against a clock, and
 * when only solvable boards are wanted, each deal is judged by a fresh Solver.
 */
#include "puzzle/solver/piece_random_allocator.h"

#include <fmt/format.h>

#include <chrono>
#include <stdexcept>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "foundation/utility.h"

namespace pellow::SortPuzzleSolver {
namespace {

constexpr size_t kSlotsInTable = 8;

}  // namespace

Rows PieceRandomAllocator::AllocateRandom() {
  const auto start = std::chrono::steady_clock::now();
  const std::chrono::duration<float> timeout(_allocationTimeout);
  for (int triedCount = 0;; ++triedCount) {
    // The clock is read only between attempts, so a long solve can overrun the timeout before the
    // exception comes.
    if (std::chrono::steady_clock::now() - start >= timeout) {
      throw std::runtime_error(Format("タイムアウトしました; triedCount={0}", triedCount));
    }
    Rows allocation = AllocateRandomWithoutSolve();
    if (!_onlySolvable || CanSolve(allocation)) return allocation;
  }
}

Rows PieceRandomAllocator::AllocateRandomWithoutSolve() {
  const int colorCount = static_cast<int>(_colors.size());
  std::vector<int> pieces;
  for (const int color : _colors) pieces.insert(pieces.end(), _containerCapacity, color);

  if (_containerCount * _containerCapacity < std::ssize(pieces)) {
    _containerCount = colorCount;
    return AllocateRandom();
  }

  Rows rows(_containerCount);
  Utility::Shuffle(pieces);
  for (const int piece : pieces) {
    // Draws again until a row has room. This ends because the pieces fill these rows exactly: 3
    // colours at capacity 4 make 12 pieces for 12 places.
    int index = Random::Range(0, colorCount);
    while (std::ssize(rows[index]) >= _containerCapacity) index = Random::Range(0, colorCount);
    rows[index].push_back(piece);
  }
  return rows;
}

bool PieceRandomAllocator::CanSolve(const Rows& allocation) const {
  const Solver solver(_containerCapacity, allocation, true);
  // A search that gives up at its loop limit counts as unsolvable too.
  return solver.Solve(_solveMethod, _solverMaxLoopCount, true).result == SolveResult::Solved;
}

std::string PieceRandomAllocator::FormatAllocationAsTsv(const Rows& allocation) {
  std::vector<std::string> lines;
  for (std::vector<int> row : allocation) {
    // Pads the copy with zeros and leaves the allocation alone; longer rows are not cut.
    if (row.size() < kSlotsInTable) row.resize(kSlotsInTable);
    lines.push_back(fmt::to_string(fmt::join(row, "\t")));
  }
  return fmt::to_string(fmt::join(lines, "\n"));
}

}  // namespace pellow::SortPuzzleSolver
