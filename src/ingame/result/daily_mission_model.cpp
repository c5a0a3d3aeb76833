/*
 * Reads today's missions from the service into observable rows, and grants the day's reward.
 * ReadMissions builds the rows; UpdateUIData later writes new counts into the same rows, so
 * whoever watches them sees the change. FindDailyReward and GrantDailyReward keep no state and ask
 * the service afresh on each call, so they do not need a model to have been set up.
 */
#include "ingame/result/daily_mission_model.h"

#include <algorithm>
#include <stdexcept>

#include "database/sqlite_helper.h"
#include "engine/core/format.h"
#include "foundation/const.h"
#include "integration/analytics_service.h"
#include "services/daily_mission_service.h"
#include "services/mission_key_service.h"
#include "services/reward_service.h"

namespace pellow {
namespace {

DailyMissionService& Service() { return *DailyMissionService::I(); }

}  // namespace

void DailyMissionModel::Init(int stageOrder) {
  // Only this exact stage switches the missions on, and only while the player data is not
  // initialized; once it is, playing the stage again resets no keys.
  if (stageOrder == Service().MissionDailyStartStage() && !Service().InitializedPlayerData()) {
    SQLiteHelper::I()->SaveTogether([] {
      Service().SetEnable(true);
      MissionKeyService::I()->ResetKeyAll();
    });
  }
  EnableDailyMission =
      Service().IsDailyMissionEnableStage(stageOrder) && Service().EnableDailyMission();
  if (EnableDailyMission) ReadMissions();
}

void DailyMissionModel::FollowDayChange() {
  if (!EnableDailyMission) return;
  Service().GetGroupId();  // Asking is what begins a new day.
  if (Service().GetDay() != _day) ReadMissions();
}

void DailyMissionModel::ReadMissions() {
  Service().UpdateProgressAll();
  // Remembered so that FollowDayChange can tell whether the rows belong to an earlier day.
  _day = Service().GetDay();
  Missions.clear();
  for (const MissionData& mission : Service().GetDailyMissions()) {
    Missions.push_back({.Title = mission.Title,
                        .MissionId = mission.MissionId,
                        .ProgressCount = ObservableValue(mission.ProgressCount),
                        .RequiredClearCount = mission.ClearCount,
                        .IsMissionClear = ObservableValue(mission.IsClear)});
  }
}

void DailyMissionModel::UpdateIsReceiveReward() {
  IsReceiveReward.SetValue(Service().IsClearTodayMissionAll());
}

void DailyMissionModel::UpdateIsUIReceiveReward() {
  IsUIReceiveReward.SetValue(Service().IsClearTodayMissionAll());
}

void DailyMissionModel::UpdateUIData() {
  for (const MissionData& mission : Service().GetDailyMissions()) {
    const auto shown = std::ranges::find(Missions, mission.MissionId, &MissionModel::MissionId);
    // Rows are matched by id, not by place. If the service has moved on to other missions, those
    // without a row are passed over and the old rows keep their counts.
    if (shown == Missions.end()) continue;
    shown->ProgressCount.SetValue(mission.ProgressCount);
    shown->IsMissionClear.SetValue(mission.IsClear);
  }
}

std::optional<RewardData> FindDailyReward() {
  const std::vector<MissionData> missions = Service().GetDailyMissions();
  if (missions.empty()) return std::nullopt;
  const auto items = RewardService::I()->GetRewardDatas(missions.front().RewardId);
  return items.empty() ? std::nullopt : std::optional(items.front());
}

bool GrantDailyReward() {
  const std::vector<MissionData> missions = Service().GetDailyMissions();
  // They may no longer be the ones that were clear a moment ago, before midnight.
  if (!std::ranges::all_of(missions, &MissionData::IsClear)) return false;
  // With no missions at all, both tests hold, as all_of is true for an empty list, so the function
  // returns false here and does not reach the throw.
  if (std::ranges::all_of(missions, &MissionData::IsReceiveReward)) return false;
  const std::optional<RewardData> reward = FindDailyReward();
  if (!reward) throw std::runtime_error("today's missions have no reward");

  std::vector<int> missionIds;
  for (const MissionData& mission : missions) missionIds.push_back(mission.MissionId);
  // Receive comes first: if it throws, the missions are not marked and the event is not sent.
  SQLiteHelper::I()->SaveTogether([&] {
    RewardService::I()->Receive(*reward);
    Service().SetRewardReceived(missionIds);
    AnalyticsService::I()->SendEvent(Format(Const::DailyMissionReceiveReward, Service().GetDay()),
                                     /*withUnique=*/true);
  });
  return true;
}

}  // namespace pellow
