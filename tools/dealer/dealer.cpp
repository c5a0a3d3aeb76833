/*
 * Works in two passes. First, worker threads take plans one by one, and for each DealCandidates()
 * collects winnable boards with their measurements, which Rank() sorts best first. Then
 * DealStages() walks the lists in plan order on the calling thread and takes the first board of
 * each that no earlier stage has. The random generator is seeded anew for every plan, and each
 * list has its own slot, so it does not matter which worker deals which plan.
 */
#include "dealer/dealer.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>
#include <mutex>
#include <numeric>
#include <set>
#include <stdexcept>

#include "dealer/careless_play.h"
#include "engine/core/random.h"
#include "foundation/utility.h"
#include "puzzle/solver/piece_random_allocator.h"
#include "rules/colours.h"
#include "search/win_search.h"
#include "templates/board/rows.h"

namespace pellow::tools {
namespace {

using SortPuzzleSolver::PieceRandomAllocator;

// With 200 games the stuck rate moves in steps of 0.005.
constexpr int kMaxDeals = 20'000, kCarelessGames = 200;
// AddPlates() counts on these being the last bolts of a dealt board.
constexpr int kEmptyBolts = 2;

/// Up to here boards use the first colours of the palette, which are the plainest.
constexpr int kLastPlainStage = 10;

std::vector<int> ChooseColors(const StagePlan& plan) {
  std::vector<int> colors(Colours::kCount);
  std::iota(colors.begin(), colors.end(), 1);
  if (plan.special || plan.number > kLastPlainStage) Utility::Shuffle(colors);
  // Without the shuffle this leaves colours 1 to plan.colors. A plan may not ask for more than
  // Colours::kCount, or the list would be padded with zeros.
  colors.resize(plan.colors);
  return colors;
}

/// A plate joins two full bolts of one row, below their tops. No bolt carries two, so a small board
/// may get fewer than `count`.
void AddPlates(Board& board, int count) {
  const int bolts = static_cast<int>(board.bolts.size());
  std::vector<int> places;
  int rowStart = 0;
  for (const int rowCount : templates::RowCounts(board.capacity, bolts)) {
    // A place is the left bolt of a pair. Ten bolts in rows of 5 and 5 give 0 to 3 and 5 to 6:
    // bolts 4 and 5 lie in different rows, and 8 and 9 are empty.
    const int rowEnd = std::min(rowStart + rowCount, bolts - kEmptyBolts);
    for (int left = rowStart; left + 1 < rowEnd; ++left) places.push_back(left);
    rowStart += rowCount;
  }
  Utility::Shuffle(places);

  board.plates.clear();
  for (const std::vector<int>& bolt : board.bolts) board.plates.emplace_back(bolt.size());
  for (; count > 0 && !places.empty(); --count) {
    const int left = places.back();
    // Only the left bolt of the pair carries the mark. The upper bound of Range() is exclusive, so
    // a capacity of 4 gives index 0, 1 or 2 and never the top.
    board.plates[left][Random::Range(0, board.capacity - 1)] = 1;
    // After a plate at 5 the places 4, 5 and 6 go, since each would use bolt 5 or 6 again.
    std::erase_if(places, [left](int place) { return std::abs(place - left) <= 1; });
  }
}

Board HandMadeBoard(const StagePlan& plan) {
  Board board = ParseBoard(plan.board, plan.capacity);
  board.hidden = plan.hidden;
  board.invisible = plan.invisible;
  if (plan.plates == 0) board.plates.clear();
  return board;
}

/// Three alike in a row look like a board that somebody has already started on.
bool LooksMixed(const Board& board) {
  return std::ranges::none_of(board.bolts, [](const std::vector<int>& bolt) {
    return std::ranges::any_of(
        bolt, [&bolt](int color) { return !std::ranges::search_n(bolt, 3, color).empty(); });
  });
}

/// Past the last stage the game replays boards without plates, with or without hidden nuts.
bool CanBeReplayed(const Board& board) {
  // Only capacity and bolts are passed on, so the plan's own gimmicks play no part in this test.
  return FindWin({board.capacity, board.bolts}) &&
         FindWin({.capacity = board.capacity, .bolts = board.bolts, .hidden = true});
}

std::optional<Stage> Measure(const StagePlan& plan, const Board& board) {
  const auto win = FindWin(board);
  if (!win) return std::nullopt;
  return Stage{plan, board, static_cast<int>(win->size()),
               CarelessStuckRate(board, kCarelessGames)};
}

std::vector<Stage> DealCandidates(const StagePlan& plan, int count) {
  std::vector<Stage> candidates;
  if (!plan.board.empty()) {
    // Yields one candidate at most, and skips the tests for mixing and replay that dealt boards
    // must pass.
    if (auto stage = Measure(plan, HandMadeBoard(plan))) candidates.push_back(*stage);
    return candidates;
  }

  PieceRandomAllocator allocator;
  allocator._colors = ChooseColors(plan);
  allocator._containerCount = plan.colors + kEmptyBolts;
  allocator._containerCapacity = plan.capacity;
  // May end with fewer than `count` boards, or none, once the deals run out.
  for (int deal = 0; deal < kMaxDeals && std::ssize(candidates) < count; ++deal) {
    Board board{.capacity = plan.capacity,
                .bolts = allocator.AllocateRandomWithoutSolve(),
                .hidden = plan.hidden,
                .invisible = plan.invisible};
    if (!LooksMixed(board) || !allocator.CanSolve(board.bolts) || !CanBeReplayed(board)) continue;
    // The tests above saw the board without plates, so Measure() has to search the finished board
    // again.
    if (plan.plates > 0) AddPlates(board, plan.plates);
    if (auto stage = Measure(plan, board)) candidates.push_back(*stage);
  }
  return candidates;
}

/// Best first: near the planned stuck rate, and as long among its rivals as the effort asks.
void Rank(std::vector<Stage>& candidates) {
  if (candidates.empty()) return;
  constexpr double kCostOfAMove = 0.02;
  const auto [shortest, longest] = std::ranges::minmax(candidates, {}, &Stage::moves);
  // Effort 0 aims a fifth of the way from shortest to longest, effort 1 nine tenths. Between 20
  // and 40 moves, effort 0.5 aims at 31.
  const double moves = std::lerp(shortest.moves, longest.moves, 0.2 + 0.7 * shortest.plan.effort);
  // Five moves off the target cost as much as a stuck rate that is off by 0.1. Equal costs keep
  // the order of dealing.
  std::ranges::stable_sort(candidates, {}, [moves](const Stage& stage) {
    return std::abs(stage.stuckRate - stage.plan.stuckRate) +
           kCostOfAMove * std::abs(stage.moves - moves);
  });
}

std::vector<std::vector<Stage>> DealAllCandidates(std::span<const StagePlan> plans,
                                                  const DealOptions& options) {
  std::vector<std::vector<Stage>> candidates(plans.size());
  std::atomic<size_t> next = 0;
  std::mutex progressMutex;
  size_t done = 0;

  const auto work = [&] {
    for (size_t index = next++; index < plans.size(); index = next++) {
      // A seed of its own keeps a stage as it is when the plan of another one changes.
      const StagePlan& plan = plans[index];
      // Normal stage 7 adds 14 and special stage 7 adds 15, so the two lists never share a seed.
      Random::Seed(options.seed << 32 | (plan.number * 2 + plan.special));
      candidates[index] = DealCandidates(plan, options.candidates);
      Rank(candidates[index]);

      // Guards only the count and the callback; the dealing itself runs unlocked.
      const std::lock_guard lock(progressMutex);
      if (options.onProgress) options.onProgress(++done);
    }
  };
  std::vector<std::future<void>> workers;
  for (int thread = 0; thread < options.threads; ++thread) {
    workers.push_back(std::async(std::launch::async, work));
  }
  // Waits for the worker, and rethrows here what it threw.
  for (auto& worker : workers) worker.get();
  return candidates;
}

}  // namespace

std::vector<Stage> DealStages(std::span<const StagePlan> plans, const DealOptions& options) {
  std::vector<Stage> stages;
  std::set<std::string> taken;
  for (const auto& candidates : DealAllCandidates(plans, options)) {
    const auto best = std::ranges::find_if(
        candidates, [&](const Stage& stage) { return !taken.contains(Fingerprint(stage.board)); });
    if (best == candidates.end()) {
      // Each earlier plan has added exactly one stage, so the size is the index of the current
      // plan.
      const StagePlan& plan = plans[stages.size()];
      throw std::runtime_error(fmt::format("no board fulfils the plan of {} stage {}",
                                           plan.special ? "special" : "normal", plan.number));
    }
    taken.insert(Fingerprint(best->board));
    stages.push_back(*best);
  }
  return stages;
}

}  // namespace pellow::tools
