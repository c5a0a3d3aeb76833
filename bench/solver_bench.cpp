// The solver's speed and memory, on a board too large to be finished within the limit.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <stdexcept>

#include "budget.h"
#include "engine/core/random.h"
#include "puzzle/solver/piece_random_allocator.h"

namespace pellow::bench {
namespace {

using namespace SortPuzzleSolver;

constexpr int kExpansions = 200'000;

void SolverAtItsLimit(benchmark::State& state) {
  // A third empty container gives every state more successors than any stage's has.
  Random::Seed(1);
  PieceRandomAllocator allocator;
  allocator._colors = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  allocator._containerCount = 12;
  const Solver solver(allocator._containerCapacity, allocator.AllocateRandom(), true);

  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (solver.Solve(SolveMethod::BFS, kExpansions, true).result != SolveResult::LoopOver) {
      throw std::logic_error("the search ended before its limit");
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    ReportAtLeast("solver", kExpansions / elapsed.count(), 500'000, "expansions/s");
  }

  rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  ReportAtMost("solver's memory at 200,000 expansions", usage.ru_maxrss / 1024.0, 150, "MB");
}
BENCHMARK(SolverAtItsLimit)->Iterations(1);

}  // namespace
}  // namespace pellow::bench
