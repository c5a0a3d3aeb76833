/*
 * Looks up the smaller master records of a stage by linear search through its tables, with no
 * cache of its own. Lists come back empty when nothing matches, and single values come back as an
 * empty optional or a null pointer, so callers have to test them.
 */
#include "services/stage_misc_service.h"

#include "database/db_model.h"
#include "foundation/const.h"
#include "foundation/linq_ext.h"
#include "foundation/resource.h"

namespace pellow {

RowList<StagePositionRowDTO> StageMiscService::GetStagePositionRows(
    std::string_view positionName) const {
  return FindRows(DBModel::I()->Game.StagePositionRow, &StagePositionRowDTO::PositionName,
                  positionName);
}

RowList<StagePositionDetailDTO> StageMiscService::GetStagePositionDetails(
    int stagePositionDetailId) const {
  return FindRows(DBModel::I()->Game.StagePositionDetail,
                  &StagePositionDetailDTO::StagePositionDetailId, stagePositionDetailId);
}

RowList<StageMaterialChangeSetDTO> StageMiscService::GetStageMaterialChangeSet(
    int materialChangeSetId) const {
  return FindRows(DBModel::I()->Game.StageMaterialChangeSet,
                  &StageMaterialChangeSetDTO::MaterialChangeSetId, materialChangeSetId);
}

std::optional<std::string> StageMiscService::GetRandomStageClearWord() const {
  // The null test covers a table without words, where there is no row to choose.
  const auto row = LinqExt::RandomAt(DBModel::I()->Game.StageClearWord.Values());
  if (!row) return std::nullopt;
  return row->StageClearWord;
}

std::optional<std::string> StageMiscService::GetBackgroundName(int backgroundId) const {
  const auto row =
      FindRow(DBModel::I()->Game.Background, &BackgroundDTO::BackgroundId, backgroundId);
  // An unknown id gives no name at all, which differs from a row whose name is empty.
  if (!row) return std::nullopt;
  return row->Name;
}

SpritePtr StageMiscService::GetBackgroundSprite(int backgroundId) const {
  // The id 0 means no background, which is also the default in StageData, so it returns before the
  // table is searched.
  if (backgroundId == 0) return nullptr;
  const auto name = GetBackgroundName(backgroundId);
  if (!name) return nullptr;
  return QXResource::LoadSprite(JoinPath(Const::BackgroundSpritePath, *name));
}

}  // namespace pellow
