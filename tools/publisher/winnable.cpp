#include "publisher/winnable.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "database/schema/master_rules.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "search/win_search.h"

namespace pellow::tools {
namespace {

using engine::Format;
using Rows = std::vector<const SourceRow*>;

constexpr int kSlots = 8;

enum class Verdict { Won, Stuck, GaveUp };

/// One stage as one order plays it.
struct Trial {
  const SourceRow* stage;
  Board board;
  Rules rules;
};

std::map<int, Rows> ByContent(const SourceTable& table) {
  std::map<int, Rows> contents;
  for (const SourceRow& row : table.rows) contents[row.Int("content_id")].push_back(&row);
  return contents;
}

std::vector<int> Slots(const SourceRow& container) {
  std::vector<int> slots;
  for (int slot = 1; slot <= kSlots; ++slot) {
    slots.push_back(container.Int("piece_" + std::to_string(slot)));
  }
  return slots;
}

/// The gimmicks that an order row switches on.
struct Switches {
  bool hidden = false, plates = false, invisible = false;

  auto operator<=>(const Switches&) const = default;
};

Switches SwitchesOf(const SourceRow& order) {
  return {.hidden = order.Int("enable_hide_gimmick") == 1,
          .plates = order.Int("enable_plate_gimmick") == 1,
          .invisible = order.Int("enable_invisible_gimmick") == 1};
}

/// Plays the master's stages as the game sets them up; the rules have checked every row it uses.
class Stages {
 public:
  explicit Stages(const MasterTables& tables)
      : _tables(tables),
        _contents(ByContent(tables["stage_content"])),
        _plates(ByContent(tables["stage_plate_content"])),
        _rules{.sameColor = Parameter("enable_same_color_rule") == 1,
               .continuousMove = Parameter("enable_continuous_piece_move") == 1} {}

  Trial Play(const SourceRow& stage, Switches switches) const {
    const auto layout = Layout(stage.Int("position_id"));
    Board board{
        .capacity = layout.capacity, .hidden = switches.hidden, .invisible = switches.invisible};
    const int contentId = stage.Int("content_id");
    for (const SourceRow* container : _contents.at(contentId)) {
      board.bolts.push_back(Slots(*container));
    }
    board.bolts.resize(std::max<size_t>(layout.bolts, board.bolts.size()));
    if (const auto plates = _plates.find(contentId); switches.plates && plates != _plates.end()) {
      for (const SourceRow* plate : plates->second) board.plates.push_back(Slots(*plate));
    }
    return {&stage, board, _rules};
  }

  /// Each stage as the game plays it.
  std::vector<Trial> Trials() const {
    std::vector<Trial> trials;
    // Past the end of the order, or for an order row whose stage is missing, the game draws a
    // stage above a threshold at random: with no gimmick, with the hidden one every so many
    // stages, or with the switches of that order row.
    std::set<Switches> draws = {{}};
    if (Parameter("enable_hide_gimmick_on_random_span_in_normal") != 0)
      draws.insert({.hidden = true});
    const auto ordered = [&](std::string_view orders, std::string_view stages, bool isNormal) {
      const auto& stageRows = _tables[stages].rows;
      std::vector<bool> isOrdered(stageRows.size());
      for (const SourceRow& order : _tables[orders].rows) {
        const auto stage =
            std::ranges::find(stageRows, order.Int("stage_id"),
                              [](const SourceRow& row) { return row.Int("stage_id"); });
        if (stage == stageRows.end()) {
          if (isNormal) draws.insert(SwitchesOf(order));
          continue;
        }
        isOrdered[stage - stageRows.begin()] = true;
        trials.push_back(Play(*stage, SwitchesOf(order)));
      }
      for (size_t i = 0; isNormal && i < stageRows.size(); ++i) {
        if (!isOrdered[i]) trials.push_back(Play(stageRows[i], {}));
      }
    };
    ordered("stage_order", "stage", true);
    ordered("stage_special_order", "stage_special", false);

    const int threshold = Parameter("random_release_mix_stage_order");
    for (const SourceRow& stage : _tables["stage"].rows) {
      if (stage.Int("stage_id") <= threshold) continue;
      for (const Switches& draw : draws) trials.push_back(Play(stage, draw));
    }
    return trials;
  }

 private:
  /// As the game reads a whole number; of two rows with one keyword the later counts, as in the
  /// game.
  int Parameter(std::string_view keyword) const {
    const auto& rows = _tables["parameter"].rows;
    const auto row = std::ranges::find_if(rows.rbegin(), rows.rend(), [&](const SourceRow& row) {
      return row.Text("keyword") == keyword;
    });
    if (row == rows.rend()) return 0;
    const double number = engine::ParseNumber<double>(row->Text("number")).value_or(0);
    return Shared::Database::MasterRules::WholeNumber(number);
  }

  Shared::Database::MasterRules::LayoutSize Layout(int positionId) const {
    for (const SourceRow& position : _tables["stage_position"].rows) {
      if (position.Int("position_id") == positionId) {
        return Shared::Database::MasterRules::LayoutNamed(position.Text("position_name")).value();
      }
    }
    throw std::logic_error("a stage's layout is missing");
  }

  const MasterTables& _tables;
  std::map<int, Rows> _contents, _plates;
  Rules _rules;
};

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

Verdict Search(const Trial& trial) {
  const WinSearch search = SearchWin(trial.board, trial.rules);
  if (search.win) return Verdict::Won;
  return search.isExhaustive ? Verdict::Stuck : Verdict::GaveUp;
}

/// Verdicts by KeyOf(), kept for the whole process: publishing every environment, or checking one
/// master after another, searches each board once.
std::map<std::string, Verdict>& Proven() {
  static std::map<std::string, Verdict> proven;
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
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    for (size_t index = next++; index < pending.size(); index = next++) {
      const Verdict verdict = Search(*pending[index]);
      const std::lock_guard lock(mutex);
      Proven()[KeyOf(*pending[index])] = verdict;
    }
  };
  std::vector<std::future<void>> workers;
  const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  for (unsigned thread = 0; thread < threads; ++thread) {
    workers.push_back(std::async(std::launch::async, work));
  }
  for (auto& worker : workers) worker.get();
}

std::string Gimmicks(const Board& board) {
  std::string gimmicks;
  if (board.hidden) gimmicks += " hidden";
  if (!board.plates.empty()) gimmicks += " plates";
  if (board.invisible) gimmicks += " invisible";
  return gimmicks.empty() ? "" : " with" + gimmicks;
}

}  // namespace

double ProveWinnable(const MasterTables& tables) {
  const auto start = std::chrono::steady_clock::now();
  const std::vector<Trial> trials = Stages(tables).Trials();
  SearchAll(trials);
  for (const Trial& trial : trials) {
    const Verdict verdict = Proven().at(KeyOf(trial));
    if (verdict == Verdict::Won) continue;
    trial.stage->Refuse(Format(
        "stage_id {0} cannot be won{1}: {2}", trial.stage->Int("stage_id"), Gimmicks(trial.board),
        verdict == Verdict::Stuck ? "every way of playing it ends with no move"
                                  : "the search found no win among 100,000 positions"));
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace pellow::tools
