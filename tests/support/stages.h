// The stages of the master data as boards that the win search can play. They come through the real
// services, so a game must be running.
#pragma once

#include "search/win_search.h"
#include "services/stage_content_service.h"
#include "services/stage_data.h"

namespace pellow::test {

inline tools::Board BoardOf(const StageData& stage) {
  tools::Board board{.capacity = stage.PositionId / 100,
                     .bolts = StageContentService::I()->GetStageContents(stage.ContentId),
                     .hidden = stage.EnableHideGimmick,
                     .invisible = stage.EnableInvisibleGimmick};
  if (stage.EnablePlateGimmick) {
    board.plates = StageContentService::I()->GetPlateContents(stage.ContentId);
  }
  return board;
}

}  // namespace pellow::test
