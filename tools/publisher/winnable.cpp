#include "publisher/winnable.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "engine/core/format.h"
#include "search/win_search.h"

namespace pellow::tools {
namespace {

using engine::Format;
namespace MasterRules = Shared::Database::MasterRules;

/// One stage as one level deals it.
struct Trial {
  const MasterRules::StagePlay* play;
  Board board;
  Rules rules;
};

Trial TrialOf(const MasterRules::StagePlay& play, MasterRules::MoveParameters parameters) {
  return {&play,
          Board{.capacity = play.layout.capacity,
                .bolts = play.bolts,
                .plates = play.plates,
                .hidden = play.gimmicks.hidden,
                .invisible = play.gimmicks.invisible},
          Rules{.sameColor = parameters.isSameColour, .continuousMove = parameters.isContinuous}};
}

/// The same board under the same rules is the same puzzle, in every environment.
std::string KeyOf(const Trial& trial) {
  const Board& board = trial.board;
  std::string key = {static_cast<char>(board.capacity), board.hidden, board.invisible,
                     trial.rules.sameColor, trial.rules.continuousMove};
  for (const auto* rows : {&board.bolts, &board.plates}) {
    for (const std::vector<int>& row : *rows) {
      key += '|';
      for (const int slot : row) key += static_cast<char>(slot);
    }
    key += '/';
  }
  return key;
}

/// Verdicts by KeyOf(), kept for the whole process: publishing every environment, or checking one
/// master after another, searches each board once.
std::map<std::string, WinSearch>& Proven() {
  static std::map<std::string, WinSearch> proven;
  return proven;
}

void SearchAll(std::span<const Trial> trials) {
  static std::mutex mutex;
  std::vector<const Trial*> pending;
  {
    const std::lock_guard lock(mutex);
    std::map<std::string, bool> queued;
    for (const Trial& trial : trials) {
      const std::string key = KeyOf(trial);
      if (!Proven().contains(key) && queued.emplace(key, true).second) pending.push_back(&trial);
    }
  }
  // The hardest boards first, so that no core is left with one long search at the end.
  std::ranges::stable_sort(pending, std::greater(), [](const Trial* trial) {
    return std::make_pair(!trial->rules.sameColor, trial->board.bolts.size());
  });
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    for (size_t index = next++; index < pending.size(); index = next++) {
      WinSearch search = SearchWin(pending[index]->board, pending[index]->rules);
      const std::lock_guard lock(mutex);
      Proven()[KeyOf(*pending[index])] = std::move(search);
    }
  };
  std::vector<std::future<void>> workers;
  const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  for (unsigned thread = 0; thread < threads; ++thread) {
    workers.push_back(std::async(std::launch::async, work));
  }
  for (auto& worker : workers) worker.get();
}

std::string Why(const WinSearch& search) {
  if (search.isExhaustive) return "every way of playing it ends with no move";
  return Format("the search gave up after {0:0.#} s and {1} positions without a win",
                search.seconds, search.positions);
}

}  // namespace

double ProveWinnable(const MasterRules::Tables& tables) {
  const auto start = std::chrono::steady_clock::now();
  const std::vector<MasterRules::StagePlay> plays = MasterRules::PlaysOf(tables);
  const MasterRules::MoveParameters parameters = MasterRules::MoveParametersOf(tables);
  std::vector<Trial> trials;
  for (const MasterRules::StagePlay& play : plays) {
    trials.push_back(TrialOf(play, parameters));
    try {
      Position(trials.back().board, trials.back().rules);
    } catch (const std::invalid_argument& fault) {
      throw Shared::Database::UnplayableMaster(
          play.table, play.row,
          Format("stage_id {0} cannot be set up: {1}", play.stageId, fault.what()));
    }
  }
  SearchAll(trials);
  for (const Trial& trial : trials) {
    const WinSearch& search = Proven().at(KeyOf(trial));
    if (search.win) continue;
    const MasterRules::StagePlay& play = *trial.play;
    throw Shared::Database::UnplayableMaster(
        play.table, play.row,
        Format("stage_id {0} cannot be won{1}: {2}", play.stageId, MasterRules::WithGimmicks(play),
               Why(search)));
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace pellow::tools
