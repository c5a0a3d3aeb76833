// The record of one stage: all that the puzzle needs to build its board. The in-game scene fills it
// in once, and from then on shares it read-only with the board's model.
#pragma once

#include <vector>

#include "engine/ui/sprite.h"
#include "puzzle/model/puzzle_types.h"
#include "puzzle/model/stage_position_transforms.h"
#include "services/stage_data.h"

namespace pellow::Rozev::SortPuzzle {

class StagePositionView;

struct PuzzleDTO {
  /// A row for each container, and in it a number for each slot from the bottom up.
  using Grid = std::vector<std::vector<int>>;

  PuzzleDTO(Grid stageCache, int currentOrder, pellow::StageType stageType, bool isHiddenStage,
            int clearPieceCount, RowPtr<pellow::StagePositionDTO> stagePositionDTO,
            Ref<SortPuzzle::StagePositionView> stagePositionView,
            const RowList<StagePositionRowDTO>& stagePositionRows,
            RowList<StageMaterialChangeSetDTO> stageMaterialChangeSetDTOs, Grid plateCache,
            bool isPlateStage, bool isInvisibleStage, SortPuzzle::NutMoveType nutMoveType,
            const RowList<StagePositionDetailDTO>& stagePositionDetails, int backgroundId,
            bool isShowTransparentAddContainer);

  /// The stage's number in its own list, normal or special, from 1.
  int CurrentOrder;
  /// Colour numbers; 0 is an empty slot.
  Grid StageCache;
  /// The capacity of every container of the layout, and the size of a finished one.
  int ClearPieceCount;
  pellow::StageType StageType;
  /// All pieces but the top ones begin hidden.
  bool IsHiddenStage;
  /// Null when the developer's switch ignores the master layout.
  RowPtr<pellow::StagePositionDTO> StagePositionDTO;
  Ref<SortPuzzle::StagePositionView> StagePositionView;
  std::vector<StagePositionRowTransformDTO> StagePositionRowTransformDTOs;
  std::vector<StagePositionDetailTransformDTO> StagePositionDetailTransformDTOs;
  RowList<StageMaterialChangeSetDTO> StageMaterialChangeSetDTOs;
  /// 1 marks the left half of a plate. It counts only on a plate stage.
  Grid PlateCache;
  bool IsPlateStage;
  /// Every piece is drawn hidden, while the rules still see its colour.
  bool IsInvisibleStage;
  SortPuzzle::NutMoveType NutMoveType;
  /// May be null.
  SpritePtr BackgroundSprite;
  /// The added container is shown in advance, see-through and with its own button.
  bool IsShowTransparentAddContainer;
};

}  // namespace pellow::Rozev::SortPuzzle
