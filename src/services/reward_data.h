// One item of a reward as the screens show it, and the functions around it. A value.
#pragma once

#include <string>
#include <string_view>

#include "foundation/prelude.h"

namespace pellow {

enum class ItemType { None = 0, Booster = 1, Coin = 2 };

struct RewardData {
  RewardData(std::string_view type, int id, int count);
  RewardData(ItemType type, int id, int count);

  ItemType Type;
  std::string TypeStr;
  int Id;  ///< For a booster, its BoosterType.
  int Count;
  std::string ThumbPath;  ///< The resource path of its icon.
};

namespace EnumConvertUtil {

/// The member with exactly that name, or that number; None for any other text.
ItemType Str2ItemType(std::string_view str);

}  // namespace EnumConvertUtil

namespace RewardUtil {

std::string GetThumbPath(ItemType type, int itemId);
std::string GetThumbPath(const RewardData& data);
std::string GetCountText(const RewardData& data);

/// Items have no names: always "".
std::string GetName(ItemType itemType, int itemId);

}  // namespace RewardUtil

}  // namespace pellow
