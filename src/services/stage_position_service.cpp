/*
 * Finds a layout by a linear search of the master table; the first matching row wins.
 */
#include "services/stage_position_service.h"

#include "database/db_model.h"

namespace pellow {

RowPtr<StagePositionDTO> StagePositionService::GetStagePosition(int positionId) const {
  return FindRow(DBModel::I()->Game.StagePosition, &StagePositionDTO::PositionId, positionId);
}

}  // namespace pellow
