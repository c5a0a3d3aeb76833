/*
 * Writes dealt stages out as six tab-separated texts, returned by file name. One pass over the
 * stages appends to the tables, so rows keep the order of the input. Normal and special stages
 * have their own stage and order tables but share the content and plate tables, and the content id
 * worked out in the loop ties a stage's row to its pieces.
 */
#include "dealer/stage_tables.h"

#include <fmt/core.h>

#include "puzzle/solver/piece_random_allocator.h"

namespace pellow::tools {
namespace {

constexpr char kStageColumns[] = "stage_id\tcontent_id\tposition_id\n";
constexpr char kContentColumns[] =
    "content_id\tpiece_1\tpiece_2\tpiece_3\tpiece_4\tpiece_5\tpiece_6\tpiece_7\tpiece_8\n";
// OrderCells() fills these in the same order after the stage number, so a change here needs one
// there.
constexpr char kOrderColumns[] =
    "enable_hide_gimmick\tenable_plate_gimmick\tenable_invisible_gimmick\tis_hard\t"
    "start_bar_color\tbackground_id";

/// Special stages share the content table with the normal ones.
constexpr int kSpecialContentBase = 1000;

struct Look {
  const char* barColor;
  int backgroundId;
};

constexpr Look kNormalLook{"#2F9BF4", 1}, kHardLook{"#EE3A5C", 2}, kSpecialLook{"#9B51E0", 3};

std::string OrderCells(const StagePlan& plan) {
  // A stage that is both special and hard gets the special look, though is_hard is still 1.
  const Look look = plan.special ? kSpecialLook : plan.hard ? kHardLook : kNormalLook;
  return fmt::format("{}\t{:d}\t{:d}\t{:d}\t{:d}\t{}\t{}", plan.number, plan.hidden,
                     plan.plates > 0, plan.invisible, plan.hard, look.barColor, look.backgroundId);
}

std::string ContentLines(int contentId, const SortPuzzleSolver::Rows& rows) {
  std::string lines;
  for (const auto& row : rows) {
    lines += fmt::format("{}\t{}\n", contentId,
                         SortPuzzleSolver::PieceRandomAllocator::FormatAllocationAsTsv({row}));
  }
  return lines;
}

}  // namespace

std::map<std::string, std::string> FormatStageTables(std::span<const Stage> stages) {
  std::string normal = kStageColumns, special = kStageColumns;
  std::string contents = kContentColumns, plates = kContentColumns;
  std::string normalOrder =
      fmt::format("stage_id\t{}\tis_show_ads\tis_ask_special_stage_on_clear\n", kOrderColumns);
  std::string specialOrder = fmt::format("stage_id\t{}\tis_show_ads_on_clear\n", kOrderColumns);

  for (const Stage& stage : stages) {
    const StagePlan& plan = stage.plan;
    // Special stage 3 has content id 1003, so the two kinds stay apart only while there are at
    // most 1000 normal stages.
    const int contentId = plan.number + (plan.special ? kSpecialContentBase : 0);
    // Capacity 4 with 12 bolts gives 412. From 100 bolts on, the count would spill into the
    // capacity's digits.
    const auto positionId = stage.board.capacity * 100 + std::ssize(stage.board.bolts);
    (plan.special ? special : normal) +=
        fmt::format("{}\t{}\t{}\n", plan.number, contentId, positionId);

    if (plan.special) {
      specialOrder += fmt::format("{}\t{:d}\n", OrderCells(plan), plan.showsAds);
    } else {
      normalOrder +=
          fmt::format("{}\t{:d}\t{:d}\n", OrderCells(plan), plan.showsAds, plan.offersSpecial);
    }
    contents += ContentLines(contentId, stage.board.bolts);
    // The same test sets enable_plate_gimmick, so the flag and the plate rows agree.
    if (plan.plates > 0) plates += ContentLines(contentId, stage.board.plates);
  }
  return {{"stage.tsv", normal},           {"stage_order.tsv", normalOrder},
          {"stage_special.tsv", special},  {"stage_special_order.tsv", specialOrder},
          {"stage_content.tsv", contents}, {"stage_plate_content.tsv", plates}};
}

}  // namespace pellow::tools
