// Turns a stage number into the stage to play. Process-wide.
//
// Within an authored order a number names its stage. Past the end, and in a gap, a stage is drawn
// at random from the upper part of the table, avoiding the latest draws; so asking twice for one
// such number gives two stages.
#pragma once

#include <deque>
#include <stdexcept>
#include <string>

#include "database/schema/master_rows.h"
#include "foundation/singleton.h"
#include "rules/stage_deal.h"
#include "services/rows.h"
#include "services/stage_data.h"

namespace pellow {

/// The master data holds no stage for a number, not even one to draw.
struct MissingStageError : std::runtime_error {
  using runtime_error::runtime_error;
};

class StageService : public Singleton<StageService> {
 public:
  /// Reads the parameters and words of the random draws; the queues and counters stay.
  void Init();

  /// Both throw MissingStageError.
  StageData GetStageDataAtNormal(int stageNum);
  StageData GetStageDataAtSpecial(int stageNum);

  /// Whether the number lies past the authored order.
  bool IsReachLastNormalStage(int stageId) const;
  bool IsReachLastSpecialStage(int stageId) const;

  void ResetNowStage() { GameOverCount = 0; }

  /// A stage above the threshold that was not drawn lately. Where there is none, the queue is left
  /// aside, and then the threshold; null only when the table is empty.
  RowPtr<StageDTO> GetUnlockNormalStageAtRandom() const;

  /// Records a draw. A queue keeps one more than its parameter says.
  void SetStageQueue(const StageDTO& stage);
  void SetStageSpecialQueue(const StageSpecialDTO& stage);

  RowList<StageDTO> Debug_GetStageDTOs() const;
  RowList<StageSpecialDTO> Debug_GetStageSpecialDTOs() const;

  /// What dealing reads of the master and the parameters, for the two orders.
  StageDeal::Deck NormalDeck() const;
  StageDeal::Deck SpecialDeck() const;

  // Counted by the in-game scene: failures of this stage, and clears past the two orders.
  int GameOverCount = 0;
  int OverPreparationCount = 0;
  int OverPreparationSpecialCount = 0;

 private:
  StageOrderDTO MakeOrder(int stageNum, const StageDeal::Level& level) const;

  std::deque<int> _stageQueue;
  std::deque<int> _stageSpecialQueue;
  int _stageQueueMaxCount = 0;
  int _specialStageQueueMaxCount = 0;
  int _randomThresholdStageId = 0;
  int _randomThresholdSpecialStageId = 0;
  int _randomHideGimmickSpanNormal = 0;
  int _randomAppealSpecialStageSpan = 0;
  std::string _defaultBarColorCode = "#00CCFF";
  std::string _hardBarColorCode = "#D40005";
};

}  // namespace pellow
