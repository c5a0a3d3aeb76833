/*
 * Collects the starting pieces or plates of a stage from the rows that share a content id, one row
 * for each container.
 */
#include "services/stage_content_service.h"

#include "database/db_model.h"

namespace pellow {
namespace {

// One template serves both tables, because their rows have the same ContentId and Piece1 to Piece8
// columns. Row order becomes container order, so sorting the rows differently would rearrange the
// board.
template <class T>
std::vector<std::vector<int>> Containers(const MasterDAO<T>& table, int contentId) {
  std::vector<std::vector<int>> containers;
  for (const auto& row : FindRows(table, &T::ContentId, contentId)) {
    containers.push_back(SlotsOf(*row));
  }
  return containers;
}

}  // namespace

std::vector<std::vector<int>> StageContentService::GetStageContents(int contentId) const {
  return Containers(DBModel::I()->Game.StageContent, contentId);
}

std::vector<std::vector<int>> StageContentService::GetPlateContents(int contentId) const {
  return Containers(DBModel::I()->Game.StagePlateContent, contentId);
}

RowList<StageContentDTO> StageContentService::Debug_GetStageContentDTOs() const {
  return DBModel::I()->Game.StageContent.Values();
}

RowList<StagePlateContentDTO> StageContentService::Debug_GetStagePlateContentDTOs() const {
  return DBModel::I()->Game.StagePlateContent.Values();
}

}  // namespace pellow
