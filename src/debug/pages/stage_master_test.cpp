#include "debug/pages/stage_master_test.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <stdexcept>

#include "engine/core/format.h"
#include "engine/flow/routine.h"
#include "engine/io/resources.h"
#include "foundation/const.h"
#include "puzzle/view/stage_position_view.h"
#include "services/stage_content_service.h"
#include "services/stage_position_service.h"
#include "services/stage_service.h"

namespace pellow::DebugMenu {
namespace {

using namespace SortPuzzleSolver;
using Grid = StageMasterTest::Grid;
using Moves = StageMasterTest::Moves;

constexpr int kFirstRegularStage = 3;
constexpr int kSpareContainers = 2;
constexpr int kMaxLoopCount = 200000;

void Print(const std::string& line) {
  fmt::print("{}\n", line);
  std::fflush(stdout);
}

std::string_view Verdict(bool isOk) { return isOk ? "OK" : "NG"; }

void PrintMoves(const char* header, int contentId, const Moves& moves) {
  std::string text = Format(header, contentId, moves.size());
  for (const auto& [from, to] : moves) text += Format("\n{0} -> {1}", from + 1, to + 1);
  Print(text);
}

template <class T>
std::map<int, Grid> ByContent(const RowList<T>& rows) {
  std::map<int, Grid> contents;
  for (const auto& row : rows) contents[row->ContentId].push_back(SlotsOf(*row));
  return contents;
}

Grid Lookup(const std::map<int, Grid>& contents, int contentId) {
  return contents.contains(contentId) ? contents.at(contentId) : Grid();
}

Rows WithoutEmptySlots(Grid grid) {
  for (auto& row : grid) std::erase_if(row, [](int number) { return number <= 0; });
  return grid;
}

/// Full containers, and then the spare ones.
bool IsDealtInFull(const Rows& rows, int capacity) {
  const auto filled = std::ssize(rows) - kSpareContainers;
  for (int i = 0; i < std::ssize(rows); ++i) {
    if (std::ssize(rows[i]) != (i < filled ? capacity : 0)) return false;
  }
  return filled > 0;
}

/// A plate reaches to the next container, which has to be a full one in the same row.
bool ArePlatesSound(const Grid& plates, const std::vector<int>& rowCounts) {
  std::vector<int> rowEnds;
  std::partial_sum(rowCounts.begin(), rowCounts.end(), std::back_inserter(rowEnds));
  for (int i = 0; i < std::ssize(plates); ++i) {
    const int next = i + 1;
    const bool isSpare = next >= rowEnds.back() - kSpareContainers && next <= rowEnds.back();
    const int highest = isSpare || std::ranges::count(rowEnds, next) > 0 ? 0 : 1;
    if (std::ranges::min(plates[i]) < 0 || std::ranges::max(plates[i]) > highest) return false;
  }
  return true;
}

Moves FindMoves(const Rows& rows, SolveMethod method) {
  std::map<int, int> counts;
  for (const auto& row : rows) {
    for (const int color : row) ++counts[color];
  }
  if (counts.empty()) throw std::runtime_error("ステージの定義がありません");
  const int capacity = counts.begin()->second;
  if (std::ranges::any_of(counts, [&](const auto& count) { return count.second != capacity; })) {
    throw std::runtime_error("色ごとのピース数が揃っていません");
  }

  const Solution solution = Solver(capacity, rows, /*sortBeforeCompare=*/true)
                                .Solve(method, kMaxLoopCount, /*continuousMove=*/true);
  if (solution.result == SolveResult::LoopOver) {
    throw std::runtime_error("タイムアウトしました (手動では解けるかもしれません)");
  }
  if (solution.result == SolveResult::Checkmate) throw std::runtime_error("詰んでいます");

  Moves moves;
  for (const Step& step : solution.steps) moves.emplace_back(step.from, step.to);
  return moves;
}

}  // namespace

void StageMasterTest::Show() {
  UpdateStageCache();
  DebugListView& entries = CreateList();
  entries.AddItem("stage を整合性チェック", [this] { PrintStageConsistency(); });
  entries.AddItem("stage_special を整合性チェック", [this] { PrintStageSpecialConsistency(); });
  entries.AddItem("stage_content を解けるかチェック", [this] { PrintStageContentSolvable(); });
  entries.AddItem("手数確認", std::bind_front(&StageMasterTest::PrintStepCount, this),
                  std::nullopt);
  entries.AddItem("最短手数確認 (激重)",
                  std::bind_front(&StageMasterTest::PrintMinimumStepCount, this), std::nullopt);
}

void StageMasterTest::UpdateStageCache() {
  const StageContentService& contents = *StageContentService::I();
  _stageContentsCache = ByContent(contents.Debug_GetStageContentDTOs());
  _stagePlateContentsCache = ByContent(contents.Debug_GetStagePlateContentDTOs());
  _layouts.clear();
}

Grid StageMasterTest::GetStageContents(int contentId) const {
  return Lookup(_stageContentsCache, contentId);
}

Grid StageMasterTest::GetStagePlateContents(int contentId) const {
  return Lookup(_stagePlateContentsCache, contentId);
}

const std::optional<StageMasterTest::Layout>& StageMasterTest::LayoutOf(int positionId) {
  if (_layouts.contains(positionId)) return _layouts[positionId];
  std::optional<Layout>& layout = _layouts[positionId];

  const auto position = StagePositionService::I()->GetStagePosition(positionId);
  if (!position) return layout;
  const TemplatePtr source =
      Resources::LoadTemplate(Format(Const::StagePositionPath, position->PositionName));
  if (!source) return layout;

  Object& copy = Instantiate(source);
  if (const auto* view = copy.Find<StagePositionView>()) {
    layout = {view->ClearPieceCount, view->Debug_GetRowContainerCounts()};
  }
  copy.SetActive(false);
  copy.Destroy();
  return layout;
}

bool StageMasterTest::TestStageHybridAndPrintLog(int contentId, int positionId) {
  const std::optional<Layout>& layout = LayoutOf(positionId);
  const Rows rows = WithoutEmptySlots(GetStageContents(contentId));
  return layout && IsDealtInFull(rows, layout->clearPieceCount) &&
         std::reduce(layout->rowCounts.begin(), layout->rowCounts.end()) == std::ssize(rows) &&
         ArePlatesSound(GetStagePlateContents(contentId), layout->rowCounts);
}

void StageMasterTest::PrintStageConsistency() {
  for (const auto& stage : StageService::I()->Debug_GetStageDTOs()) {
    if (stage->StageId < kFirstRegularStage) continue;
    Print(Format("stage_id={0}, stage_content_id={1}: {2}", stage->StageId, stage->ContentId,
                 Verdict(TestStageHybridAndPrintLog(stage->ContentId, stage->PositionId))));
  }
}

void StageMasterTest::PrintStageSpecialConsistency() {
  for (const auto& stage : StageService::I()->Debug_GetStageSpecialDTOs()) {
    Print(Format("stage_id={0}: {1}", stage->StageId,
                 Verdict(TestStageHybridAndPrintLog(stage->ContentId, stage->PositionId))));
  }
}

Moves StageMasterTest::Solve(int contentId, SolveMethod method) const {
  try {
    return FindMoves(WithoutEmptySlots(GetStageContents(contentId)), method);
  } catch (const std::exception& failure) {
    Print(failure.what());
    throw;
  }
}

bool StageMasterTest::IsSolvableStageContent(int contentId) const {
  try {
    Solve(contentId, SolveMethod::DFS);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void StageMasterTest::PrintStageContentSolvable() {
  StopRoutines(this);
  StartRoutine(this, CheckEveryContent());
}

Task<> StageMasterTest::CheckEveryContent() {
  // The ids are copied, because showing the page again rebuilds the cache.
  std::vector<int> ids;
  for (const auto& [id, grid] : _stageContentsCache) ids.push_back(id);
  for (const int id : ids) {
    Print(Format("stage_content_id={0}: {1}", id, Verdict(IsSolvableStageContent(id))));
    co_await NextFrame();
  }
}

void StageMasterTest::PrintStepCount(int contentId) const {
  PrintMoves("stage_content_id={0}: {1} 手以下で解けます", contentId,
             Solve(contentId, SolveMethod::DFS));
}

void StageMasterTest::PrintMinimumStepCount(int contentId) const {
  PrintMoves("stage_content_id={0}: 最小 {1} 手で解けます", contentId,
             Solve(contentId, SolveMethod::BFS));
}

}  // namespace pellow::DebugMenu
