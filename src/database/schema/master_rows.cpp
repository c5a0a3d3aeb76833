/*
 * Gathers the schemas of the master records into two lists, one for each master file. Both
 * functions go through SchemasOf(), whose template arguments decide which tables are in a list and
 * in what order.
 */
#include "database/schema/master_rows.h"

namespace pellow::Shared::Database {
namespace {

// Each set of record types has its own static array, built on the first call, so the returned span
// stays valid afterwards. The pack must not be empty, since an array needs an element.
template <class... Records>
std::span<const TableSchema> SchemasOf() {
  static const TableSchema kSchemas[] = {Records::Schema()...};
  return kSchemas;
}

}  // namespace

std::span<const TableSchema> VersionMasterSchemas() {
  return SchemasOf<VersionInfoDTO, ReleasedMasterDTO>();
}

// A record type declared in the header joins the game master only when it is named here as well.
std::span<const TableSchema> GameMasterSchemas() {
  return SchemasOf<WordDTO, ParameterDTO, AbTestDTO, SdkIdsDTO, TenjinEventDTO, PushDTO,
                   StageOrderDTO, StageDTO, StageSpecialDTO, StageSpecialOrderDTO, StagePositionDTO,
                   StagePositionDetailDTO, StageContentDTO, StageClearWordDTO, SkinDTO,
                   SkinPieceDTO, GdprPartnerLinkDTO, FingerTutorialDTO, FingerTutorialStepDTO,
                   StagePositionRowDTO, StageMaterialChangeSetDTO, StageClearGiftSkinDTO,
                   RaceNpcDTO, RaceDTO, NpcNameDTO, StagePlateContentDTO, StageCalendarDTO,
                   StageCalendarOrderDTO, BackgroundDTO, DailyMissionDTO, RewardDTO>();
}

}  // namespace pellow::Shared::Database
