// Shows the item that today's missions have earned. It is a part of the result popup; its object
// also has a CanvasGroup, and an animator with the state "Open".
#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/reward_data.h"

namespace pellow {
namespace Zivuza::Common {

struct Rewards {
  pellow::ItemType ItemType = pellow::ItemType::None;
  int ItemId = 0;
  SpritePtr Icon;
};

class DailyMissionRewardPopup : public Component {
 public:
  /// Makes it transparent, and gives it today's item.
  void Init();
  void SetItemInfo();
  Tween DOFadePopup(float to, float duration);
  void SkipAnimation();

  // Wired by the template.
  Ref<Image> _itemIcon;
  Ref<Text> _itemCountText;
  std::vector<Rewards> _itemIcons;
};

}  // namespace Zivuza::Common

using Zivuza::Common::DailyMissionRewardPopup;

}  // namespace pellow
