#include "services/stage_service.h"

#include <algorithm>
#include <iterator>

#include "database/db_model.h"
#include "engine/core/format.h"
#include "foundation/linq_ext.h"
#include "services/parameter_service.h"
#include "services/stage_position_service.h"
#include "services/word_service.h"

namespace pellow {
namespace {

GameMasterModel& Master() { return DBModel::I()->Game; }

// A random row above the threshold that is not in the queue. Should the table be too small for
// that, a repeat is better than an early stage, and an early stage is better than none.
template <class T>
RowPtr<T> Draw(const RowList<T>& rows, int threshold, const std::deque<int>& queue) {
  RowList<T> above, fresh;
  for (const RowPtr<T>& row : rows) {
    if (row->StageId <= threshold) continue;
    above.push_back(row);
    if (std::ranges::find(queue, row->StageId) == queue.end()) fresh.push_back(row);
  }
  return LinqExt::RandomAt(!fresh.empty() ? fresh : !above.empty() ? above : rows);
}

void Enqueue(std::deque<int>& queue, int maxCount, int stageId) {
  if (!queue.empty() && std::ssize(queue) > maxCount) queue.pop_front();
  queue.push_back(stageId);
}

// A drawn stage looks the way it does at its own place in the normal order, where it has one.
void AdoptLook(auto& order, int drawnStageId) {
  const auto own = FindRow(Master().StageOrder, &StageOrderDTO::StageId, drawnStageId);
  if (!own) return;
  order.IsHard = own->IsHard;
  if (!own->StartBarColor.empty()) order.StartBarColor = own->StartBarColor;
  order.BackgroundId = own->BackgroundId;
}

bool IsMultiple(int number, int span) { return span != 0 && number % span == 0; }

}  // namespace

void StageService::Init() {
  const ParameterService& parameters = *ParameterService::I();
  _stageQueueMaxCount = parameters.GetInt("random_stage_queue_count");
  _specialStageQueueMaxCount = parameters.GetInt("random_stage_special_queue_count");
  _randomThresholdStageId = parameters.GetInt("random_release_mix_stage_order");
  _randomThresholdSpecialStageId = parameters.GetInt("random_release_mix_stage_special_order");
  _randomHideGimmickSpanNormal = parameters.GetInt("enable_hide_gimmick_on_random_span_in_normal");
  _randomAppealSpecialStageSpan = parameters.GetInt("enable_appeal_special_on_random_span");
  _defaultBarColorCode = WordService::I()->GetWord("default_bar_color");
  _hardBarColorCode = WordService::I()->GetWord("hard_bar_color");
}

StageData StageService::GetStageDataAtNormal(int stageNum) {
  const bool isPast = IsReachLastNormalStage(stageNum);
  const auto authored = FindRow(Master().StageOrder, &StageOrderDTO::StageId, stageNum);
  StageOrderDTO order = authored ? *authored : MakeOrder(stageNum);

  auto stage = isPast ? nullptr : FindRow(Master().Stage, &StageDTO::StageId, stageNum);
  if (!stage) {
    stage = GetUnlockNormalStageAtRandom();
    if (!stage) throw MissingStageError(Format("there is no stage {0}", stageNum));
    SetStageQueue(*stage);
    if (isPast) AdoptLook(order, stage->StageId);
  }
  return {*stage, order, StagePositionService::I()->GetStagePosition(stage->PositionId)};
}

StageOrderDTO StageService::MakeOrder(int stageNum) const {
  StageOrderDTO order{};
  order.StageId = stageNum;
  order.IsShowAds = 1;
  order.StartBarColor = _defaultBarColorCode;
  if (IsReachLastNormalStage(stageNum)) {
    order.EnableHideGimmick = IsMultiple(stageNum, _randomHideGimmickSpanNormal);
    order.IsAskSpecialStageOnClear = IsMultiple(stageNum, _randomAppealSpecialStageSpan);
    order.IsHard = 1;
    order.StartBarColor = _hardBarColorCode;
  }
  return order;
}

StageData StageService::GetStageDataAtSpecial(int stageNum) {
  const auto& orders = Master().StageSpecialOrder;
  const auto authored = FindRow(orders, &StageSpecialOrderDTO::StageId, stageNum);
  const auto chosen =
      authored ? authored
               : Draw(orders.Values(), _randomThresholdSpecialStageId, _stageSpecialQueue);
  const auto stage =
      chosen ? FindRow(Master().StageSpecial, &StageSpecialDTO::StageId, chosen->StageId) : nullptr;
  if (!stage) throw MissingStageError(Format("there is no special stage {0}", stageNum));

  StageSpecialOrderDTO order = *chosen;
  if (!authored) {
    SetStageSpecialQueue(*stage);
    AdoptLook(order, stage->StageId);
  }
  return {*stage, order, StagePositionService::I()->GetStagePosition(stage->PositionId)};
}

bool StageService::IsReachLastNormalStage(int stageId) const {
  return stageId > std::ssize(Master().StageOrder.Values());
}

bool StageService::IsReachLastSpecialStage(int stageId) const {
  return stageId > std::ssize(Master().StageSpecialOrder.Values());
}

RowPtr<StageDTO> StageService::GetUnlockNormalStageAtRandom() const {
  return Draw(Master().Stage.Values(), _randomThresholdStageId, _stageQueue);
}

void StageService::SetStageQueue(const StageDTO& stage) {
  Enqueue(_stageQueue, _stageQueueMaxCount, stage.StageId);
}

void StageService::SetStageSpecialQueue(const StageSpecialDTO& stage) {
  Enqueue(_stageSpecialQueue, _specialStageQueueMaxCount, stage.StageId);
}

RowList<StageDTO> StageService::Debug_GetStageDTOs() const { return Master().Stage.Values(); }

RowList<StageSpecialDTO> StageService::Debug_GetStageSpecialDTOs() const {
  return Master().StageSpecial.Values();
}

}  // namespace pellow
