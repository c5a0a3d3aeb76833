/*
 * Fills in and fades the day's item, which SetItemInfo asks of FindDailyReward on each call
 * instead of holding on to it.
 */
#include "ingame/result/daily_mission_reward_popup.h"

#include <algorithm>

#include "engine/flow/animator.h"
#include "engine/ui/canvas.h"
#include "ingame/result/daily_mission_model.h"

namespace pellow::Zivuza::Common {

void DailyMissionRewardPopup::Init() {
  // ClearPopup activates the object before it fades it in, so it must already be transparent or it
  // would flash up.
  GetObject().Get<CanvasGroup>().Alpha = 0;
  SetItemInfo();
}

void DailyMissionRewardPopup::SetItemInfo() {
  const std::optional<RewardData> reward = FindDailyReward();
  if (!reward) return;
  _itemCountText->SetText("x" + std::to_string(reward->Count));
  const auto known = std::ranges::find_if(_itemIcons, [&](const Rewards& item) {
    return item.ItemType == reward->Type && item.ItemId == reward->Id;
  });
  // An item without a listed picture keeps the former icon, though its count has been updated.
  if (known != _itemIcons.end()) _itemIcon->SetSprite(known->Icon);
}

Tween DailyMissionRewardPopup::DOFadePopup(float to, float duration) {
  return TweenAlpha(GetObject().Get<CanvasGroup>(), to, duration);
}

void DailyMissionRewardPopup::SkipAnimation() { GetObject().Get<Animator>().Play("Open", 0, 1); }

}  // namespace pellow::Zivuza::Common
