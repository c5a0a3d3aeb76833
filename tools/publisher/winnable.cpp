#include "publisher/winnable.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <map>
#include <mutex>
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

/// Plays the master's stages as the game sets them up; the rules have checked every row it uses.
class Stages {
 public:
  explicit Stages(const MasterTables& tables)
      : _tables(tables),
        _contents(ByContent(tables["stage_content"])),
        _plates(ByContent(tables["stage_plate_content"])) {
    const auto parameter = [&](std::string_view keyword) {
      const auto& rows = tables["parameter"].rows;
      // Of two rows with one keyword the later counts, as in the game.
      const auto row = std::ranges::find_if(rows.rbegin(), rows.rend(), [&](const SourceRow& row) {
        return row.Text("keyword") == keyword;
      });
      return row != rows.rend() &&
             static_cast<int>(engine::ParseNumber<float>(row->Text("number")).value()) == 1;
    };
    _rules = {.sameColor = parameter("enable_same_color_rule"),
              .continuousMove = parameter("enable_continuous_piece_move")};
  }

  /// `order` is the row that switches the gimmicks on, or none.
  Trial Play(const SourceRow& stage, const SourceRow* order) const {
    const auto has = [&](std::string_view gimmick) { return order && order->Int(gimmick) == 1; };
    const auto layout = Layout(stage.Int("position_id"));
    Board board{.capacity = layout.capacity,
                .hidden = has("enable_hide_gimmick"),
                .invisible = has("enable_invisible_gimmick")};
    const int contentId = stage.Int("content_id");
    for (const SourceRow* container : _contents.at(contentId)) {
      board.bolts.push_back(Slots(*container));
    }
    board.bolts.resize(std::max<size_t>(layout.bolts, board.bolts.size()));
    if (const auto plates = _plates.find(contentId);
        has("enable_plate_gimmick") && plates != _plates.end()) {
      for (const SourceRow* plate : plates->second) board.plates.push_back(Slots(*plate));
    }
    return {&stage, board, _rules};
  }

  /// Each stage as the game plays it.
  std::vector<Trial> Trials() const {
    std::vector<Trial> trials;
    const auto ordered = [&](std::string_view orders, std::string_view stages, bool isNormal) {
      const auto& stageRows = _tables[stages].rows;
      std::vector<bool> isOrdered(stageRows.size());
      for (const SourceRow& order : _tables[orders].rows) {
        const auto stage =
            std::ranges::find(stageRows, order.Int("stage_id"),
                              [](const SourceRow& row) { return row.Int("stage_id"); });
        if (stage == stageRows.end()) continue;  // The game plays a stage at random.
        isOrdered[stage - stageRows.begin()] = true;
        trials.push_back(Play(*stage, &order));
      }
      for (size_t i = 0; isNormal && i < stageRows.size(); ++i) {
        if (!isOrdered[i]) trials.push_back(Play(stageRows[i], nullptr));
      }
    };
    ordered("stage_order", "stage", true);
    ordered("stage_special_order", "stage_special", false);
    return trials;
  }

 private:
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
