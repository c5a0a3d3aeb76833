/*
 * Builds reward items for display: the type is parsed from text or passed as an enum value, and
 * the icon path is worked out from type and id while the item is constructed.
 */
#include "services/reward_data.h"

#include "engine/core/format.h"
#include "foundation/enum_ext.h"
#include "foundation/number_util.h"

namespace pellow {

RewardData::RewardData(std::string_view type, int id, int count)
    : RewardData(EnumConvertUtil::Str2ItemType(type), id, count) {
  // The delegated constructor has set TypeStr to the enum's name. The given text replaces it, so
  // an unknown text such as "foo" is kept beside the type None.
  TypeStr = type;
}

RewardData::RewardData(ItemType type, int id, int count)
    : Type(type),
      TypeStr(EnumExt::GetName(type)),
      Id(id),
      Count(count),
      ThumbPath(RewardUtil::GetThumbPath(type, id)) {}

ItemType EnumConvertUtil::Str2ItemType(std::string_view str) {
  ItemType type{};
  // A failed parse gives None, whatever TryParse may have left in type.
  return EnumExt::TryParse(str, type) ? type : ItemType::None;
}

namespace RewardUtil {

std::string GetThumbPath(ItemType type, int itemId) {
  if (type == ItemType::Booster) return Format("Sprites/Item/Booster/{0:0000}", itemId);
  return type == ItemType::Coin ? "Sprites/Item/coin" : "";
}

std::string GetThumbPath(const RewardData& data) { return GetThumbPath(data.Type, data.Id); }

std::string GetCountText(const RewardData& data) {
  // Three boosters read "x3".
  return data.Type == ItemType::Coin ? NumberUtil::Shorten(data.Count) : Format("x{0}", data.Count);
}

std::string GetName(ItemType /*itemType*/, int /*itemId*/) { return ""; }

}  // namespace RewardUtil
}  // namespace pellow
