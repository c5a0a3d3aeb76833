/*
 * Flattens a stage row, its order row and its layout into one StageData, with a constructor for
 * each of the three kinds of stage. The initializer lists take the columns that differ between the
 * kinds, and the Take helpers then copy those that share a name. Fields that a kind has no column
 * for keep the defaults of the struct.
 */
#include "services/stage_data.h"

#include "foundation/qx_util.h"

namespace pellow {
namespace {

// Only 1 means on; 0, 2 and -1 all count as off.
bool IsOn(int column) { return column == 1; }

void TakeStage(StageData& data, const auto& stage) {
  data.StageId = stage.StageId;
  data.ContentId = stage.ContentId;
  data.PositionId = stage.PositionId;
  data.GiftProgressRate = stage.GiftProgressRate;
}

void TakeGimmicks(StageData& data, const auto& row) {
  data.EnableHideGimmick = IsOn(row.EnableHideGimmick);
  data.EnablePlateGimmick = IsOn(row.EnablePlateGimmick);
  data.EnableInvisibleGimmick = IsOn(row.EnableInvisibleGimmick);
}

void TakeOrder(StageData& data, const auto& order) {
  TakeGimmicks(data, order);
  // StageId names the stage that is played and StageOrderId its place in the order. If stage 37 is
  // drawn for level 250, they are 37 and 250.
  data.StageOrderId = order.StageId;
  data.IsHardMode = IsOn(order.IsHard);
  data.StartBarColor = QXUtil::GetColorFromCode(order.StartBarColor);
  data.BackgroundId = order.BackgroundId;
}

}  // namespace

StageData::StageData(const StageDTO& stage, const StageOrderDTO& order,
                     RowPtr<StagePositionDTO> position)
    : IsShowAdsOnClear(IsOn(order.IsShowAds)),
      IsAskSpecialStageOnClear(IsOn(order.IsAskSpecialStageOnClear)),
      StagePosition(std::move(position)) {
  TakeStage(*this, stage);
  TakeOrder(*this, order);
}

StageData::StageData(const StageSpecialDTO& stage, const StageSpecialOrderDTO& order,
                     RowPtr<StagePositionDTO> position)
    : IsShowAdsOnClear(IsOn(order.IsShowAdsOnClear)),
      IsShowAdsOnExit(IsOn(order.IsShowAdsOnExit)),
      StagePosition(std::move(position)) {
  TakeStage(*this, stage);
  TakeOrder(*this, order);
}

StageData::StageData(const StageCalendarDTO& stage, const StageCalendarOrderDTO& order,
                     RowPtr<StagePositionDTO> position)
    : StageOrderId(order.StageOrderId),
      IsShowAdsOnClear(IsOn(order.IsShowAdsOnClear)),
      IsShowAdsOnExit(IsOn(order.IsShowAdsOnExit)),
      StagePosition(std::move(position)),
      BackgroundId(order.BackgroundId) {
  TakeStage(*this, stage);
  // Calendar stages carry their gimmick columns on the stage row, not on the order row, so
  // TakeOrder does not fit here. Hard mode stays false and the bar colour keeps its default.
  TakeGimmicks(*this, stage);
}

}  // namespace pellow
