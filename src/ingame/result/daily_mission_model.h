// Today's missions as the panel shows them. The in-game model makes it when the stage starts, so it
// holds the counts from before the win until the panel asks for the new ones.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/flow/observable.h"
#include "ingame/result/mvvm.h"
#include "services/reward_data.h"

namespace pellow {

struct MissionModel {
  std::string Title;
  int MissionId = 0;
  ObservableValue<int> ProgressCount;
  int RequiredClearCount = 0;
  ObservableValue<bool> IsMissionClear;
};

class DailyMissionModel : public QX::MVVM::Model {
 public:
  /// Also switches the missions on, for a player who has just reached their first stage.
  void Init(int stageOrder);
  /// Takes up the new day's missions if midnight has passed during the stage.
  void FollowDayChange();

  void UpdateIsReceiveReward();
  void UpdateIsUIReceiveReward();
  void UpdateUIData();

  std::vector<MissionModel> Missions;
  /// Both say that all of today's missions are clear; the second is what the gift icon shows.
  ObservableValue<bool> IsReceiveReward, IsUIReceiveReward;
  bool EnableDailyMission = false;

 private:
  void ReadMissions();

  int _day = 0;
};

/// The first item of the reward of today's first mission, which stands for the whole day.
std::optional<RewardData> FindDailyReward();

/// Grants it, unless that has been done today, and returns whether it did. Throws, with nothing
/// granted or marked, when there is none or it is of a kind that cannot be granted.
bool GrantDailyReward();

}  // namespace pellow
