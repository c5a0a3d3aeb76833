// The daily missions on the result popup: their panel, and the showing of their reward.
#pragma once

#include "ingame/result/daily_mission_reward_popup.h"
#include "ingame/result/daily_mission_vm.h"

namespace pellow::templates {

inline constexpr Vec2 kMissionPanelSize{548, 292};

DailyMissionVM& MissionPanel(Object& parent);
/// Covers all of its parent.
DailyMissionRewardPopup& MissionReward(Object& parent);

/// The picture of every item that a reward can hold, under its thumbnail path.
void RegisterRewardThumbnails();

}  // namespace pellow::templates
