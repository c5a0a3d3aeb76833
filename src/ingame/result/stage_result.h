// What the clear flow tells the result popup about a win. Plain values.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/sprite.h"
#include "services/stage_data.h"

namespace pellow {

class DailyMissionModel;

/// The way to one gift skin. Progress runs from 0 to 1.
struct ClearPopupDto {
  int SkinId = 0;
  float GiftProgressOldValue = 0;
  float GiftProgressNewValue = 0;
  SpritePtr GiftThumbnail;
  int GiftAcquiredStageNum = 0;
  bool isGiftProgressCompleted = false;
  int AcquisitionType = 0;  ///< A SkinAcquisitionType.
};

/// Is told whether the player passed an offer over.
using SkipCallback = std::function<void(bool isSkip)>;

struct StageResult {
  bool isShowWinStreak = false;
  std::string winStreakText;
  int prevCount = 0, nextCount = 0;

  bool isShowGiftProgress = false;
  std::vector<ClearPopupDto> clearPopupDTOs;
  int showSkinButtonStage = 0;

  bool isShowDailyMission = false;
  int showDailyMissionStage = 0;
  std::shared_ptr<DailyMissionModel> dailyMissionModel;

  bool isClearPopupLayoutChange = false;
  /// Without a next button, the popup goes on by itself `delay` seconds after its last part.
  bool isAutoClearPopupNext = false;
  float delay = 0;
  StageType currentStageType = StageType::Normal;
  /// Runs after the gifts, if they are shown; a skip means that no video was watched for any.
  SkipCallback onClickSkip;
};

}  // namespace pellow
