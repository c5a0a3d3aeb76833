/*
 * Keeps the gift skins sorted by their number and picks the first ones that are not in the
 * caller's list of unlocked ids; RefreshCache has to run first.
 */
#include "services/stage_clear_gift_service.h"

#include <algorithm>

#include "database/db_model.h"

namespace pellow {

void StageClearGiftService::RefreshCache() {
  _stageClearGiftSkinDTOs = DBModel::I()->Game.StageClearGiftSkin.Values();
  // The sort works on this service's own list, not on the table. Gifts with equal numbers keep
  // their table order.
  std::ranges::stable_sort(_stageClearGiftSkinDTOs, {}, &StageClearGiftSkinDTO::GiftSkinNumber);
}

RowList<StageClearGiftSkinDTO> StageClearGiftService::GetStageClearGiftSkinDTOsWithoutKeyIds(
    const std::vector<int>& unlockedSkinIds, int count) const {
  RowList<StageClearGiftSkinDTO> gifts;
  for (const auto& gift : _stageClearGiftSkinDTOs) {
    // Tested before each append, so a count of 0 gives an empty list.
    if (std::ssize(gifts) >= count) break;
    if (std::ranges::count(unlockedSkinIds, gift->SkinId) == 0) gifts.push_back(gift);
  }
  return gifts;
}

std::optional<int> StageClearGiftService::FindNextSkinGiftId(
    const std::vector<int>& unlockedSkinIds) const {
  const auto gifts = GetStageClearGiftSkinDTOsWithoutKeyIds(unlockedSkinIds, 1);
  if (gifts.empty()) return std::nullopt;
  return gifts.front()->SkinId;
}

}  // namespace pellow
