// Reads the bundles of the master table `reward`, and grants them. Process-wide.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "foundation/singleton.h"
#include "services/reward_data.h"

namespace pellow {

class RewardService : public Singleton<RewardService> {
 public:
  /// The items of a bundle in table order; none for an unknown id.
  std::vector<RewardData> GetRewardDatas(int rewardId) const;

  /// Only boosters can be granted: a coin throws, and an item of no type is skipped.
  void Receive(ItemType itemType, int itemId, int itemCount);
  void Receive(std::string_view itemType, int itemId, int rewardCount);
  void Receive(const RewardData& data);
  void Receive(std::span<const RewardData> datas);
  void Receive(int rewardId);
};

}  // namespace pellow
