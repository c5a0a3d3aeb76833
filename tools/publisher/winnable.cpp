#include "publisher/winnable.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <future>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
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
  return {&play, play.board,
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

/// A number of bytes from /proc/meminfo ("MemAvailable:  123 kB"), or none.
std::optional<size_t> MemInfo(std::string_view field) {
  std::ifstream info("/proc/meminfo");
  std::string name, unit;
  size_t kilobytes = 0;
  while (info >> name >> kilobytes) {
    std::getline(info, unit);
    if (name.size() == field.size() + 1 && name.starts_with(field)) return kilobytes * 1024;
  }
  return std::nullopt;
}

/// The memory that this process may have: what the machine has free, and no more than the limit
/// of its container where one is set.
size_t MemoryAvailable() {
  size_t bytes = MemInfo("MemAvailable").value_or(MemInfo("MemTotal").value_or(size_t{4} << 30));
  std::ifstream limit("/sys/fs/cgroup/memory.max");
  if (size_t cgroup = 0; limit >> cgroup) bytes = std::min(bytes, cgroup);  // "max" reads as none
  return bytes;
}

/// The searches that run at once share a quarter of the memory. Each keeps the room that a hard
/// board needs, so that its verdict is the same on every machine: with less memory, fewer of them
/// run at once, and never fewer than one.
unsigned SearchesAtOnce() {
  const size_t share = MemoryAvailable() / 4 / SearchLimits{}.bytes;
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  return static_cast<unsigned>(std::clamp<size_t>(share, 1, cores));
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
  const unsigned threads = std::min<size_t>(SearchesAtOnce(), pending.size());
  for (unsigned thread = 0; thread < threads; ++thread) {
    workers.push_back(std::async(std::launch::async, work));
  }
  for (auto& worker : workers) worker.get();
}

std::string Why(const WinSearch& search) {
  if (search.isExhaustive) return "every way of playing it ends with no move";
  return Format("the search gave up after {0} positions without a win", search.positions);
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
