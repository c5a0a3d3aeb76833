// The pieces and plates with which each stage begins. Process-wide.
#pragma once

#include <vector>

#include "database/schema/master_rows.h"
#include "foundation/singleton.h"
#include "services/rows.h"

namespace pellow {

/// The eight numbers of a row of either table, bottom slot first.
std::vector<int> SlotsOf(const auto& row) {
  return {row.Piece1, row.Piece2, row.Piece3, row.Piece4,
          row.Piece5, row.Piece6, row.Piece7, row.Piece8};
}

class StageContentService : public Singleton<StageContentService> {
 public:
  /// Eight numbers for each container, in table order; no container for an unknown id.
  std::vector<std::vector<int>> GetStageContents(int contentId) const;
  std::vector<std::vector<int>> GetPlateContents(int contentId) const;

  RowList<StageContentDTO> Debug_GetStageContentDTOs() const;
  RowList<StagePlateContentDTO> Debug_GetStagePlateContentDTOs() const;
};

}  // namespace pellow
