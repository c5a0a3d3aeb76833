#include "publisher/winnable.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "search/win_search.h"

namespace pellow::tools {
namespace {

using engine::Format;
namespace fs = std::filesystem;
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

/// The fields of a line, split at spaces.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream words(line);
  for (std::string word; words >> word;) fields.push_back(word);
  return fields;
}

/// Whether a list such as "rw,memory" names the memory controller.
bool HasMemory(std::string_view list) {
  return std::ranges::count(engine::Split(list, ','), "memory") > 0;
}

/// A number of bytes that a control group allows, or none for "max" and for a missing file.
std::optional<size_t> LimitIn(const fs::path& file) {
  std::ifstream in(file);
  size_t bytes = 0;
  if (in >> bytes) return bytes;
  return std::nullopt;
}

/// Where a hierarchy of control groups is mounted, and which of its groups the mount shows as its
/// own root.
struct GroupMount {
  fs::path root, at;
};

/// From /proc/self/mountinfo: the mount of the version 2 hierarchy, or of the version 1 one with
/// the memory controller.
std::optional<GroupMount> FindMount(const fs::path& root, bool isVersion2) {
  std::ifstream mounts(root / "proc/self/mountinfo");
  for (std::string line; std::getline(mounts, line);) {
    // "36 25 0:30 / /sys/fs/cgroup/memory rw,nosuid shared:13 - cgroup cgroup rw,memory"
    const std::vector<std::string> fields = Fields(line);
    const auto dash = std::ranges::find(fields, "-");
    if (fields.size() < 5 || fields.end() - dash < 4) continue;
    const std::string& type = dash[1];
    const bool matches = isVersion2 ? type == "cgroup2" : type == "cgroup" && HasMemory(dash[3]);
    if (matches) return GroupMount{fields[3], root / fs::path(fields[4]).relative_path()};
  }
  return std::nullopt;
}

/// The memory that this process may have: what the machine has free, and no more than the limits
/// of the control groups that it is in.
size_t MemoryAvailable() {
  const size_t bytes =
      MemInfo("MemAvailable").value_or(MemInfo("MemTotal").value_or(size_t{4} << 30));
  return std::min(bytes, GroupMemoryLimit().value_or(bytes));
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
  if (search.isExhaustive) {
    return Format("none of the {0} positions that play can reach is won", search.positions);
  }
  return Format("the search gave up after {0} positions without a win", search.positions);
}

}  // namespace

// A group's limit holds for every group below it, so the least along the path is the one that
// counts: a container or a service sets it on its own group, and the process may sit in a group
// below that.
std::optional<size_t> GroupMemoryLimit(const fs::path& root) {
  std::optional<size_t> least;
  std::ifstream groups(root / "proc/self/cgroup");
  for (std::string line; std::getline(groups, line);) {
    // "0::/user.slice/pellow.scope" in version 2; "4:memory:/docker/abc" in version 1.
    const size_t first = line.find(':'), second = line.find(':', first + 1);
    if (second == std::string::npos) continue;
    const std::string controllers = line.substr(first + 1, second - first - 1);
    const bool isVersion2 = line.substr(0, first) == "0" && controllers.empty();
    if (!isVersion2 && !HasMemory(controllers)) continue;
    const std::optional<GroupMount> mount = FindMount(root, isVersion2);
    if (!mount) continue;
    const fs::path group = line.substr(second + 1);
    const fs::path below = group.lexically_relative(mount->root);
    fs::path at = mount->at;
    // A group outside the mount's own root is the mount's root as this process sees it.
    if (!below.empty() && below != "." && *below.begin() != "..") at /= below;
    const char* file = isVersion2 ? "memory.max" : "memory.limit_in_bytes";
    for (;; at = at.parent_path()) {
      if (const std::optional<size_t> limit = LimitIn(at / file)) {
        least = std::min(least.value_or(*limit), *limit);
      }
      if (at == mount->at || at == at.parent_path()) break;
    }
  }
  return least;
}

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
