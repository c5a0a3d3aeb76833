// The solver's speed and memory, on a board too large to be finished within the limit.
//
// Its speed is held against a plain search over the same board, measured in the same run: a figure
// in expansions a second depends on the machine as much as on the solver, a ratio much less. Each
// search runs in a fresh process, in turns with the other, because a search's speed also depends
// on what the process did before it (how its memory was left), and a busy moment of the machine
// should fall on both.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <queue>
#include <set>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>

#include "budget.h"
#include "engine/core/random.h"
#include "puzzle/solver/piece_random_allocator.h"

namespace pellow::bench {
namespace {

using namespace SortPuzzleSolver;

constexpr int kExpansions = 200'000;
constexpr int kTurns = 7;

// The design's 500,000 expansions a second, as a multiple of the plain search: on the machine where
// the two were first measured side by side, the plain search made 57,000 a second.
constexpr double kTimesThePlainSearch = 8.8;

/// The plainest search of the same moves: breadth first, each board a value in a std::set, with
/// its containers sorted, since their order does not matter. It knows nothing of the solver.
class PlainSearch {
 public:
  PlainSearch(int capacity, Rows board) : _capacity(capacity) { Visit(std::move(board)); }

  /// Expands `count` boards, or fewer when there are no more. Returns how many it expanded.
  int Expand(int count) {
    int expanded = 0;
    for (; expanded < count && !_frontier.empty(); ++expanded) {
      const Rows board = std::move(_frontier.front());
      _frontier.pop();
      if (IsSorted(board)) break;
      for (size_t from = 0; from < board.size(); ++from) {
        for (size_t to = 0; to < board.size(); ++to) {
          if (!CanMove(board, from, to)) continue;
          Rows next = board;
          do {
            next[to].push_back(next[from].back());
            next[from].pop_back();
          } while (CanMove(next, from, to));
          Visit(std::move(next));
        }
      }
    }
    return expanded;
  }

 private:
  bool IsFinished(const std::vector<int>& row) const {
    return std::ssize(row) >= _capacity &&
           std::ranges::adjacent_find(row, std::not_equal_to()) == row.end();
  }

  bool IsSorted(const Rows& board) const {
    return std::ranges::all_of(board,
                               [this](const auto& row) { return row.empty() || IsFinished(row); });
  }

  bool CanMove(const Rows& board, size_t from, size_t to) const {
    const auto &source = board[from], &target = board[to];
    if (from == to || source.empty() || IsFinished(source) || IsFinished(target)) return false;
    return target.empty() || (std::ssize(target) < _capacity && target.back() == source.back());
  }

  void Visit(Rows board) {
    Rows key = board;
    std::ranges::sort(key);
    if (_seen.insert(std::move(key)).second) _frontier.push(std::move(board));
  }

  int _capacity;
  std::set<Rows> _seen;
  std::queue<Rows> _frontier;
};

/// The processor time that `work` takes, not the clock's: on a busy machine a search now and then
/// waits for a core, and that is no part of its speed. Both searches run on one thread.
template <class Work>
double ProcessorSecondsOf(Work work) {
  const auto now = [] {
    timespec time;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return time.tv_sec + time.tv_nsec / 1e9;
  };
  const double start = now();
  work();
  return now() - start;
}

/// What a search gives back from its process.
struct Run {
  double expansionsPerSecond = 0;
  double megabytes = 0;  ///< The most that the process has held.
};

/// Runs `search`, which gives its rate, in a child process of this one.
template <class Search>
Run InOwnProcess(Search search) {
  int pipe[2];
  if (::pipe(pipe) != 0) throw std::runtime_error("no pipe for a search");
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    close(pipe[0]);
    try {
      Run run{.expansionsPerSecond = search()};
      rusage usage;
      getrusage(RUSAGE_SELF, &usage);
      run.megabytes = usage.ru_maxrss / 1024.0;
      _exit(write(pipe[1], &run, sizeof run) == sizeof run ? 0 : 1);
    } catch (const std::exception& error) {
      fmt::print(stderr, "{}\n", error.what());
      _exit(1);
    }
  }
  close(pipe[1]);
  Run run;
  const bool read = ::read(pipe[0], &run, sizeof run) == sizeof run;
  close(pipe[0]);
  int status = -1;
  waitpid(child, &status, 0);
  if (!read || status != 0) throw std::runtime_error("a search did not finish");
  return run;
}

void SolverAtItsLimit(benchmark::State& state) {
  // A third empty container gives every state more successors than any stage's has.
  Random::Seed(1);
  PieceRandomAllocator allocator;
  allocator._colors = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  allocator._containerCount = 12;
  const Rows board = allocator.AllocateRandom();
  const auto solve = [&] {
    const Solver solver(allocator._containerCapacity, board, true);
    const double seconds = ProcessorSecondsOf([&] {
      if (solver.Solve(SolveMethod::BFS, kExpansions, true).result != SolveResult::LoopOver) {
        throw std::logic_error("the search ended before its limit");
      }
    });
    return kExpansions / seconds;
  };
  const auto searchPlainly = [&] {
    PlainSearch search(allocator._containerCapacity, board);
    int expanded = 0;
    const double seconds = ProcessorSecondsOf([&] { expanded = search.Expand(kExpansions); });
    if (expanded != kExpansions) throw std::logic_error("the plain search ended before its limit");
    return expanded / seconds;
  };

  for (auto _ : state) {
    std::vector<double> ours, plain, megabytes;
    for (int turn = 0; turn < kTurns; ++turn) {
      const Run solved = InOwnProcess(solve);
      ours.push_back(solved.expansionsPerSecond);
      megabytes.push_back(solved.megabytes);
      plain.push_back(InOwnProcess(searchPlainly).expansionsPerSecond);
    }
    ReportAtMost("solver's memory at 200,000 expansions", std::ranges::max(megabytes), 150, "MB");
    const double plainRate = Percentile(plain, 0.5);
    ReportAtLeast("solver's speed", Percentile(ours, 0.5), kTimesThePlainSearch * plainRate,
                  "expansions/s",
                  fmt::format("{:g} x plain search {:.0f}", kTimesThePlainSearch, plainRate));
  }
}
BENCHMARK(SolverAtItsLimit)->Iterations(1);

}  // namespace
}  // namespace pellow::bench
