// The page of the developer menu that checks the stages of the master data: whether each fits its
// layout, and whether and in how many moves it can be solved. It reports on standard output.
#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "debug/menu/menu.h"
#include "engine/flow/task.h"
#include "puzzle/solver/solver.h"

namespace pellow::DebugMenu {

class StageMasterTest : public Menu {
 public:
  /// For each container its eight numbers, bottom slot first.
  using Grid = std::vector<std::vector<int>>;
  /// From and to, as indices of containers.
  using Moves = std::vector<std::pair<int, int>>;

  void Show() override;

  /// The checks work on the master data as it was at the last call.
  void UpdateStageCache();
  /// Both are empty for an unknown id.
  Grid GetStageContents(int contentId) const;
  Grid GetStagePlateContents(int contentId) const;

  /// Whether a content fills a layout as a stage must. It never fills a missing one.
  bool TestStageHybridAndPrintLog(int contentId, int positionId);
  /// Leaves out the two lessons, which are irregular on purpose.
  void PrintStageConsistency();
  void PrintStageSpecialConsistency();

  /// Blind to plates. When there is no solution, it prints the reason and throws.
  Moves Solve(int contentId, SortPuzzleSolver::SolveMethod method) const;
  bool IsSolvableStageContent(int contentId) const;
  /// Checks one content in each frame, from the first one again at every call.
  void PrintStageContentSolvable();
  void PrintStepCount(int contentId) const;
  void PrintMinimumStepCount(int contentId) const;

 private:
  struct Layout {
    int clearPieceCount;
    std::vector<int> rowCounts;
  };

  void OnCreate() override { Title = "ステージマスタテスト"; }
  const std::optional<Layout>& LayoutOf(int positionId);
  Task<> CheckEveryContent();

  std::map<int, Grid> _stageContentsCache, _stagePlateContentsCache;
  /// A template has to be built to be measured, so that is done once for each position.
  std::map<int, std::optional<Layout>> _layouts;
};

}  // namespace pellow::DebugMenu
