/*
 * Builds the record of a stage in one constructor. The plain arguments are taken over as they are,
 * the background id is resolved to a sprite through StageMiscService, and the master rows are
 * boiled down to plain transforms, so that readers of the record need not handle the rows
 * themselves.
 */
#include "puzzle/model/puzzle_dto.h"

#include "services/stage_misc_service.h"

namespace pellow::Rozev::SortPuzzle {

PuzzleDTO::PuzzleDTO(Grid stageCache, int currentOrder, pellow::StageType stageType,
                     bool isHiddenStage, int clearPieceCount,
                     RowPtr<pellow::StagePositionDTO> stagePositionDTO,
                     Ref<SortPuzzle::StagePositionView> stagePositionView,
                     const RowList<StagePositionRowDTO>& stagePositionRows,
                     RowList<StageMaterialChangeSetDTO> stageMaterialChangeSetDTOs, Grid plateCache,
                     bool isPlateStage, bool isInvisibleStage, SortPuzzle::NutMoveType nutMoveType,
                     const RowList<StagePositionDetailDTO>& stagePositionDetails, int backgroundId,
                     bool isShowTransparentAddContainer)
    : CurrentOrder(currentOrder),
      StageCache(std::move(stageCache)),
      ClearPieceCount(clearPieceCount),
      StageType(stageType),
      IsHiddenStage(isHiddenStage),
      StagePositionDTO(std::move(stagePositionDTO)),
      StagePositionView(std::move(stagePositionView)),
      StageMaterialChangeSetDTOs(std::move(stageMaterialChangeSetDTOs)),
      PlateCache(std::move(plateCache)),
      IsPlateStage(isPlateStage),
      IsInvisibleStage(isInvisibleStage),
      NutMoveType(nutMoveType),
      BackgroundSprite(StageMiscService::I()->GetBackgroundSprite(backgroundId)),
      IsShowTransparentAddContainer(isShowTransparentAddContainer) {
  // Keeps the order of the incoming rows. Only the X angle is taken from the master data; Y and Z
  // are fixed at 0.
  for (const auto& row : stagePositionRows) {
    StagePositionRowTransformDTOs.push_back({
        .Position{row->PositionX, row->PositionY, row->PositionZ},
        .Rotation{row->RotationX, 0, 0},
    });
  }
  // Both placements are copied here, before and after the added container appears, and
  // GetPosition() and GetRotation() choose between them later. The marker is a number in the
  // master data, and exactly 1 counts as true: 0 or 2 gives false.
  for (const auto& detail : stagePositionDetails) {
    StagePositionDetailTransformDTOs.push_back({
        .Position{detail->PositionX, detail->PositionY, detail->PositionZ},
        .Rotation{detail->RotationX, 0, 0},
        .AfterAddPosition{detail->AfterAddPosX, detail->AfterAddPosY, detail->AfterAddPosZ},
        .AfterAddRotation{detail->AfterAddRotationX, 0, 0},
        .IsAddContainer = detail->IsAddContainer == 1,
    });
  }
}

}  // namespace pellow::Rozev::SortPuzzle
