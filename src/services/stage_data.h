// One stage to play, as the stage service chose it. A value; whoever asked for it owns it.
#pragma once

#include "database/schema/master_rows.h"
#include "services/rows.h"

namespace pellow {

enum class StageType { Normal = 0, Special = 1 };

struct StageData {
  StageData(const StageDTO& stage, const StageOrderDTO& order, RowPtr<StagePositionDTO> position);
  StageData(const StageSpecialDTO& stage, const StageSpecialOrderDTO& order,
            RowPtr<StagePositionDTO> position);
  StageData(const StageCalendarDTO& stage, const StageCalendarOrderDTO& order,
            RowPtr<StagePositionDTO> position);

  int StageId = 0;
  int StageOrderId = 0;
  bool IsSpecialStage = false;  ///< Never set: the profile knows which kind is being played.
  int ContentId = 0;
  int PositionId = 0;
  float GiftProgressRate = 0;
  bool IsShowAdsOnClear = false;
  bool IsShowAdsOnExit = false;
  bool IsAskSpecialStageOnClear = false;
  bool EnableHideGimmick = false;
  bool EnablePlateGimmick = false;
  bool EnableInvisibleGimmick = false;
  RowPtr<StagePositionDTO> StagePosition;  ///< Null when the master data lacks the layout.
  bool IsHardMode = false;
  Color StartBarColor;
  int BackgroundId = 0;
};

}  // namespace pellow
