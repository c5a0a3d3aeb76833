// The stages of the master data as boards that the win search can play. They come through the real
// services, so a game must be running.
#pragma once

#include "search/win_search.h"
#include "services/stage_content_service.h"
#include "services/stage_data.h"

namespace pellow::test {

/// Set up as the game sets up the stage's content, a bolt for each of its rows, so that a test can
/// hold them against the layout.
inline tools::Board BoardOf(const StageData& stage) {
  auto& contents = *StageContentService::I();
  const auto plates = contents.GetPlateContents(stage.ContentId);
  return StageSetup::SetUp(stage.PositionId / 100, 0, contents.GetStageContents(stage.ContentId),
                           stage.EnablePlateGimmick ? &plates : nullptr, stage.EnableHideGimmick,
                           stage.EnableInvisibleGimmick);
}

}  // namespace pellow::test
