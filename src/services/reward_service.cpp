/*
 * Turns the rows of a reward bundle into RewardData values and grants them. Each Receive overload
 * narrows its input until it reaches the one that takes an ItemType, an id and a count.
 */
#include "services/reward_service.h"

#include <stdexcept>

#include "database/db_model.h"
#include "services/booster_service.h"

namespace pellow {

std::vector<RewardData> RewardService::GetRewardDatas(int rewardId) const {
  std::vector<RewardData> items;
  for (const auto& row : FindRows(DBModel::I()->Game.Reward, &RewardDTO::RewardId, rewardId)) {
    items.emplace_back(row->ItemType, row->ItemId, row->ItemCount);
  }
  return items;
}

void RewardService::Receive(ItemType itemType, int itemId, int itemCount) {
  if (itemType == ItemType::Coin) throw std::logic_error("Coinの処理が未実装です");
  if (itemType == ItemType::Booster) BoosterService::I()->Add(itemId, itemCount, /*isSave=*/true);
}

void RewardService::Receive(std::string_view itemType, int itemId, int rewardCount) {
  Receive(EnumConvertUtil::Str2ItemType(itemType), itemId, rewardCount);
}

void RewardService::Receive(const RewardData& data) { Receive(data.Type, data.Id, data.Count); }

void RewardService::Receive(std::span<const RewardData> datas) {
  for (const RewardData& data : datas) Receive(data);
}

// The vector converts to a span, which selects the overload that walks the items in order. The
// temporary lives until that call returns. An unknown id gives an empty vector, so nothing is
// granted.
void RewardService::Receive(int rewardId) { Receive(GetRewardDatas(rewardId)); }

}  // namespace pellow
