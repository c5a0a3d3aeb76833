// The layout records of the stages. Process-wide.
#pragma once

#include "database/schema/master_rows.h"
#include "foundation/singleton.h"
#include "services/rows.h"

namespace pellow {

class StagePositionService : public Singleton<StagePositionService> {
 public:
  /// Null for an unknown id.
  RowPtr<StagePositionDTO> GetStagePosition(int positionId) const;
};

}  // namespace pellow
