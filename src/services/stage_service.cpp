/*
 * Chooses the stage for a level number and builds its StageData. StageDeal decides from a deck of
 * the order and stage tables whether the level has fixed rows; where it has none, a stage is drawn
 * at random and its id is put in a queue that later draws take into account. Normal and special
 * stages have separate queues, thresholds and limits. Init reads those settings and has to run
 * before a stage is requested.
 */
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

// Adapts the tables to StageDeal, which sees just stage ids and gimmick columns through the two
// lambdas and so needs no knowledge of the row types.
template <class Orders, class Stages>
StageDeal::Deck DeckOf(const Orders& orders, const Stages& stages, int threshold, int hideSpan) {
  const auto orderRow = [](const auto& order) {
    return StageDeal::OrderRow{order->StageId, order->EnableHideGimmick, order->EnablePlateGimmick,
                               order->EnableInvisibleGimmick};
  };
  return StageDeal::DeckOf(
      orders.Values(), stages.Values(), orderRow, [](const auto& stage) { return stage->StageId; },
      threshold, hideSpan);
}

/// A row of the draw's pool, uniformly at random; null only for an empty table.
template <class T>
RowPtr<T> Draw(const RowList<T>& rows, int threshold, const std::deque<int>& queue) {
  std::vector<int> ids;
  for (const RowPtr<T>& row : rows) ids.push_back(row->StageId);
  RowList<T> pool;
  // DrawPool returns positions, not ids. They index rows correctly only because ids was filled in
  // the same order, so neither list may be filtered or sorted in between.
  for (const size_t row : StageDeal::DrawPool(ids, threshold, queue)) pool.push_back(rows[row]);
  return LinqExt::RandomAt(pool);
}

void Enqueue(std::deque<int>& queue, int maxCount, int stageId) {
  // The oldest id leaves first, at most one in each call. The empty test keeps pop_front valid
  // even if the limit is negative.
  if (!queue.empty() && std::ssize(queue) > maxCount) queue.pop_front();
  queue.push_back(stageId);
}

// A drawn stage looks the way it does at its own place in the normal order, where it has one.
void AdoptLook(auto& order, int drawnStageId) {
  const auto own = FindRow(Master().StageOrder, &StageOrderDTO::StageId, drawnStageId);
  // Without a place in the normal order, the look that the order already has remains.
  if (!own) return;
  order.IsHard = own->IsHard;
  // An empty colour code does not replace the one already set.
  if (!own->StartBarColor.empty()) order.StartBarColor = own->StartBarColor;
  order.BackgroundId = own->BackgroundId;
}

}  // namespace

// The settings are copied once, so a change of the parameters or words takes effect only after
// another call. The queues are left as they are.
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
  const StageDeal::Level level = StageDeal::NormalLevel(NormalDeck(), stageNum);
  const RowList<StageOrderDTO>& orders = Master().StageOrder.Values();
  // The row is copied because AdoptLook may change it below, and the record in the table must stay
  // as loaded.
  StageOrderDTO order = level.order ? *orders[*level.order] : MakeOrder(stageNum, level);

  auto stage = level.stage ? Master().Stage.Values()[*level.stage] : nullptr;
  if (!stage) {
    stage = GetUnlockNormalStageAtRandom();
    // This comes before the queue is touched, since SetStageQueue needs a real row. A draw fails
    // only when the stage table is empty.
    if (!stage) throw MissingStageError(Format("there is no stage {0}", stageNum));
    SetStageQueue(*stage);
    // MakeOrder has already given such a level the hard look; the drawn stage's own look now
    // replaces it where there is one.
    if (level.isPast) AdoptLook(order, stage->StageId);
  }
  return {*stage, order, StagePositionService::I()->GetStagePosition(stage->PositionId)};
}

// Fills in for a level without an order row. The level number becomes the order's StageId and so
// ends up as StageOrderId. Fields not set here are zero, including the background id, which stands
// for no background.
StageOrderDTO StageService::MakeOrder(int stageNum, const StageDeal::Level& level) const {
  StageOrderDTO order{};
  order.StageId = stageNum;
  order.IsShowAds = 1;
  order.StartBarColor = _defaultBarColorCode;
  order.EnableHideGimmick = level.gimmicks.hidden;
  if (level.isPast) {
    order.IsAskSpecialStageOnClear = StageDeal::IsMultiple(stageNum, _randomAppealSpecialStageSpan);
    order.IsHard = 1;
    order.StartBarColor = _hardBarColorCode;
  }
  return order;
}

StageData StageService::GetStageDataAtSpecial(int stageNum) {
  const StageDeal::Level level = StageDeal::SpecialLevel(SpecialDeck(), stageNum);
  const RowList<StageSpecialOrderDTO>& orders = Master().StageSpecialOrder.Values();
  // Here the draw is made among the order rows, not the stages as in the normal case, so the
  // chosen row brings its own gimmick and advertising columns. The stage is then found through its
  // id.
  const auto chosen = level.order
                          ? orders[*level.order]
                          : Draw(orders, _randomThresholdSpecialStageId, _stageSpecialQueue);
  // An empty order table leaves chosen null, so it is tested before use; a missing stage row ends
  // in the same exception.
  const auto stage =
      chosen ? FindRow(Master().StageSpecial, &StageSpecialDTO::StageId, chosen->StageId) : nullptr;
  if (!stage) throw MissingStageError(Format("there is no special stage {0}", stageNum));

  StageSpecialOrderDTO order = *chosen;
  // Only drawn stages enter the queue. AdoptLook changes the copy's difficulty, bar colour and
  // background, and leaves its other columns alone.
  if (!level.order) {
    SetStageSpecialQueue(*stage);
    AdoptLook(order, stage->StageId);
  }
  return {*stage, order, StagePositionService::I()->GetStagePosition(stage->PositionId)};
}

StageDeal::Deck StageService::NormalDeck() const {
  return DeckOf(Master().StageOrder, Master().Stage, _randomThresholdStageId,
                _randomHideGimmickSpanNormal);
}

StageDeal::Deck StageService::SpecialDeck() const {
  // Init reads no hide span for special stages, so their deck is given 0.
  return DeckOf(Master().StageSpecialOrder, Master().StageSpecial, _randomThresholdSpecialStageId,
                0);
}

bool StageService::IsReachLastNormalStage(int stageId) const {
  // Compares with the number of order rows, not with an id in the table: with 100 rows, 100 gives
  // false and 101 gives true.
  return stageId > std::ssize(Master().StageOrder.Values());
}

bool StageService::IsReachLastSpecialStage(int stageId) const {
  return stageId > std::ssize(Master().StageSpecialOrder.Values());
}

// Draws without recording the result; the caller has to pass the stage to SetStageQueue for later
// draws to know of it.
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
