// The analytics events of the puzzle's buttons. Each has one name for normal stages and one for
// special stages.
#include "engine/core/format.h"
#include "foundation/const.h"
#include "integration/analytics_service.h"
#include "puzzle/model/sort_puzzle_model.h"

namespace pellow::Rozev::SortPuzzle {
namespace {

using ContentType = GoogleAnalyticsContentType;

// One test picks both the event name and the content type, so the two cannot disagree about the
// kind of stage.
template <class T>
T ByStageType(const PuzzleDTO& stage, T normal, T special) {
  // Every type other than Normal counts as special.
  return stage.StageType == StageType::Normal ? normal : special;
}

// The chosen name serves as a format pattern that receives the stage's number.
void Send(const PuzzleDTO& stage, const char* normal, const char* special) {
  AnalyticsService::I()->SendEvent(Format(ByStageType(stage, normal, special), stage.CurrentOrder),
                                   true);
}

// Passes the stage's number twice, inside the formatted name and as a value of its own next to the
// content type.
void Send(const PuzzleDTO& stage, const char* normal, const char* special, ContentType normalType,
          ContentType specialType) {
  AnalyticsService::I()->SendEventWithGoogleAnalytics(
      Format(ByStageType(stage, normal, special), stage.CurrentOrder), stage.CurrentOrder,
      ByStageType(stage, normalType, specialType), true);
}

}  // namespace

// Like the other senders here, needs a stage from Setup(), because it dereferences the record
// unchecked.
void SortPuzzleModel::SendResetLog() const {
  Send(*_puzzleDto, Const::AnalyticsResetNormalLevel, Const::AnalyticsResetSpecialLevel,
       ContentType::Reset, ContentType::SpReset);
}

void SortPuzzleModel::SendInterAd() const {
  Send(*_puzzleDto, Const::AnalyticsInterstitialNormalLevel,
       Const::AnalyticsInterstitialSpecialLevel, ContentType::LevelInter,
       ContentType::SpLevelInter);
}

void SortPuzzleModel::SendRevertLog() const {
  Send(*_puzzleDto, Const::AnalyticsRevertNormalLevel, Const::AnalyticsRevertSpecialLevel);
}

void SortPuzzleModel::SendRevertAddLog() const {
  // A reward sends two events: first a general one, whose name is the same for all stages and is
  // not formatted, then the one for this stage.
  AnalyticsService::I()->SendEvent(Const::AnalyticsRevertReward, false);
  Send(*_puzzleDto, Const::AnalyticsRevertAddNormalLevel, Const::AnalyticsRevertAddSpecialLevel);
}

void SortPuzzleModel::SendAddContainerLog() const {
  Send(*_puzzleDto, Const::AnalyticsAddContainerNormalLevel,
       Const::AnalyticsAddContainerSpecialLevel);
}

// Follows the pattern of SendRevertAddLog(), except that the event for the stage also carries a
// content type.
void SortPuzzleModel::SendAddContainerAddLog() const {
  AnalyticsService::I()->SendEvent(Const::AnalyticsAddContainerReward, false);
  Send(*_puzzleDto, Const::AnalyticsAddContainerAddNormalLevel,
       Const::AnalyticsAddContainerAddSpecialLevel, ContentType::LevelContainerAdd,
       ContentType::SpLevelContainerAdd);
}

}  // namespace pellow::Rozev::SortPuzzle
