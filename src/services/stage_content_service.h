// The pieces and plates with which each stage begins. Process-wide.
#pragma once

#include <vector>

#include "database/schema/master_rows.h"
#include "foundation/singleton.h"
#include "services/rows.h"

namespace pellow {

class StageContentService : public Singleton<StageContentService> {
 public:
  /// Eight numbers for each container, in table order; no container for an unknown id.
  std::vector<std::vector<int>> GetStageContents(int contentId) const;
  std::vector<std::vector<int>> GetPlateContents(int contentId) const;

  RowList<StageContentDTO> Debug_GetStageContentDTOs() const;
  RowList<StagePlateContentDTO> Debug_GetStagePlateContentDTOs() const;
};

}  // namespace pellow
