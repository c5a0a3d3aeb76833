// Turns plans into stages: deals many boards for each, keeps those that can be won, and takes the
// one that comes closest to the difficulty that the plan asks for.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "dealer/plan.h"
#include "search/board.h"

namespace pellow::tools {

struct Stage {
  StagePlan plan;
  Board board;
  int moves = 0;         ///< Of the win that FindWin() gives.
  double stuckRate = 0;  ///< Of careless play.
};

struct DealOptions {
  uint64_t seed = 2026;
  int threads = 3;
  int candidates = 80;  ///< Winnable boards to choose each stage from.

  /// Told how many stages are dealt so far, by one thread at a time.
  std::function<void(size_t done)> onProgress;
};

/// A stage for each plan, no two alike. The outcome depends on the plans and the seed alone. Throws
/// std::runtime_error for a plan that no board fulfils.
std::vector<Stage> DealStages(std::span<const StagePlan> plans, const DealOptions& options);

}  // namespace pellow::tools
