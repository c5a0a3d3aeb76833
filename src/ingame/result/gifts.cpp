/*
 * Works out how far the player is toward upcoming gift skins and records what becomes of them.
 * Advance() computes the progress and unlocks the gifts that are reached; afterwards a gift is
 * either claimed through GetSkinWithSendGA() or turned down through Decline(). Unlocked and
 * acquired are separate states, and a reached gift stays in the first until it is claimed.
 */
#include "ingame/result/gifts.h"

#include <algorithm>
#include <limits>

#include "engine/core/format.h"
#include "foundation/const.h"
#include "integration/analytics_service.h"
#include "services/player_service.h"
#include "services/skin_service.h"
#include "services/stage_clear_gift_service.h"

namespace pellow::Gifts {
namespace {

constexpr size_t kGiftsAtOnce = 2;
/// Keeps rounding from leaving a gift just short of its own stage.
constexpr float kNudge = 0.0001f;

ClearPopupDto ProgressToward(const SkinDTO& skin, int clearedStages) {
  const auto goal = static_cast<float>(skin.AcquisitionStage);
  // The goal must be at least 1, which Advance() checks, or this would divide by zero. With 4 of
  // 10 stages cleared, the old value is 0.3 and the new one 0.4001. At 10 of 10 the sum is 1.0001,
  // which counts as completed and is clamped to 1.
  float progress = clearedStages / goal;
  // Zero is left alone, so that no progress appears before the first clear.
  if (progress > 0) progress += kNudge;
  return {.SkinId = skin.SkinId,
          .GiftProgressOldValue = std::max(clearedStages - 1, 1) / goal,
          .GiftProgressNewValue = Clamp01(progress),
          .GiftThumbnail = SkinService::I()->LoadGiftImage(skin.SkinId),
          .GiftAcquiredStageNum = skin.AcquisitionStage,
          .isGiftProgressCompleted = progress >= 1,
          .AcquisitionType = skin.AcquisitionType};
}

void Report(std::string_view eventFormat, int skinId) {
  AnalyticsService::I()->SendEvent(Format(eventFormat, skinId), /*withUnique=*/true);
}

}  // namespace

std::vector<ClearPopupDto> Advance() {
  SkinService& skins = *SkinService::I();
  // All of them, because a faulty row is never unlocked and would hold its place for good.
  const auto rows = StageClearGiftService::I()->GetStageClearGiftSkinDTOsWithoutKeyIds(
      skins.GetAllUnlockedSkinIds(), std::numeric_limits<int>::max());

  std::vector<ClearPopupDto> gifts;
  for (const auto& row : rows) {
    const auto skin = skins.GetSkinDTO(row->SkinId, SkinType::None);
    // A row without a skin or with no usable stage is passed over and does not use up one of the
    // two places.
    if (!skin || skin->AcquisitionStage < 1) continue;
    gifts.push_back(ProgressToward(*skin, PlayerService::I()->ClearedStageCount()));
    if (gifts.back().isGiftProgressCompleted) {
      // Once unlocked, the skin is among the ids excluded above, so the next call moves on to
      // later gifts.
      skins.CreatePlayerSkin(skin->SkinId, /*isAcquired=*/false);
    }
    // If the rows run out first, the result has one gift or none.
    if (gifts.size() == kGiftsAtOnce) break;
  }
  return gifts;
}

bool NeedsVideo(const ClearPopupDto& gift) {
  return SkinAcquisitionType{gift.AcquisitionType} == SkinAcquisitionType::Reward;
}

void GetSkinWithSendGA(int skinId) {
  const auto skin = SkinService::I()->GetSkinDTO(skinId, SkinType::None);
  // A skin that cannot be found counts as not free, and is reported with the general event.
  const bool isFree =
      skin && SkinAcquisitionType{skin->AcquisitionType} == SkinAcquisitionType::Free;
  Report(isFree ? Const::AnalyticsClaimSkinFreeStageClear : Const::AnalyticsClaimSkinStageClear,
         skinId);
  // Sent in addition to the event above, so one claim produces two.
  Report(Const::AnalyticsClaimAnySkin, skinId);
  SkinService::I()->CreatePlayerSkin(skinId, /*isAcquired=*/true);
}

void Decline(int skinId) {
  // Advance() has already created a record for a completed gift, so only the acquired flag tells
  // whether the player owns it.
  if (!SkinService::I()->IsAcquired(skinId)) {
    Report(Const::AnalyticsSkipClaimSkinStageClear, skinId);
  }
}

}  // namespace pellow::Gifts
