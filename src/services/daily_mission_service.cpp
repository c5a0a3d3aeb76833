/*
 * Turns the counts kept under mission keys into progress on the day's missions, and stores it. The
 * update methods fetch today's group, which may begin a new day, run each chosen mission through
 * UpdateProgress() and save if one changed. They share the row behind Info(), which holds the day
 * as GroupIndex, the time that the day was set and whether its reward has been taken. Init() has
 * to come first, since the groups and the maintenance switch are read there.
 */
#include "services/daily_mission_service.h"

#include <algorithm>

#include "database/db_model.h"
#include "database/sqlite_helper.h"
#include "engine/core/format.h"
#include "foundation/const.h"
#include "foundation/enum_ext.h"
#include "foundation/number_util.h"
#include "foundation/time_util.h"
#include "integration/analytics_service.h"
#include "services/mission_key_service.h"
#include "services/parameter_service.h"

namespace pellow {
namespace {

constexpr int64_t kSecondsPerDay = 24 * 60 * 60;

auto& InfoTable() { return DBModel::I()->Player.PlayerDailyMissionInfo; }
auto& ProgressTable() { return DBModel::I()->Player.PlayerDailyMission; }

PlayerDailyMissionInfoDTO& Info() { return OnlyRow(InfoTable()); }

RowPtr<PlayerDailyMissionDTO> FindProgress(int missionId) {
  return FindRow(ProgressTable(), &PlayerDailyMissionDTO::MissionId, missionId);
}

void StartAfresh(PlayerDailyMissionDTO& row) {
  row.ProgressCount = 0;
  row.IsClear = row.IsReceiveReward = false;
  // The fresh time keeps the next update from taking the row for an old one and wiping it again.
  row.LastUpdateTime = QXTimeUtil::GetNow();
}

MissionCountType CountTypeOf(const DailyMissionDTO& mission) {
  // By name alone: the column holds no numbers.
  return EnumExt::FindByName<MissionCountType>(mission.CountType).value_or(MissionCountType::None);
}

MissionData Describe(const DailyMissionDTO& mission) {
  MissionData data{.MissionId = mission.MissionId,
                   .Title = mission.Title,
                   .RewardId = mission.RewardId,
                   .GroupId = mission.GroupId,
                   .ClearCount = mission.ClearCount};
  // A mission that has had no update yet has no row, and keeps the defaults of MissionData.
  if (const auto progress = FindProgress(mission.MissionId)) {
    data.ProgressCount = progress->ProgressCount;
    data.IsClear = progress->IsClear;
    data.IsReceiveReward = progress->IsReceiveReward;
  }
  return data;
}

void Report(std::string_view eventFormat, int number) {
  AnalyticsService::I()->SendEvent(Format(eventFormat, number), /*withUnique=*/true);
}

}  // namespace

void DailyMissionService::Init() {
  const ParameterService& parameters = *ParameterService::I();
  _isMaintenance = parameters.GetBool("mission_daily_maintenance");
  _missionDailyStart_Stage = parameters.GetInt(Const::ShowDailyMissionStage);
  _isShowFinishMission = parameters.GetInt("mission_daily_show_finish_mission") == 1;

  // Emptied first, so that Init() can run again. The ids are then kept once each, in table order,
  // which is the order that GetGroupId() cycles through.
  _groupIds.clear();
  for (const auto& mission : DBModel::I()->Game.DailyMission.Values()) {
    if (std::ranges::count(_groupIds, mission->GroupId) == 0) _groupIds.push_back(mission->GroupId);
  }
  _maxGroupId = _groupIds.empty() ? 0 : std::ranges::max(_groupIds);
}

bool DailyMissionService::IsDailyMissionEnableStage(int stageOrder) const {
  return stageOrder >= _missionDailyStart_Stage;
}

bool DailyMissionService::InitializedPlayerData() const { return GetDay() > 0; }

bool DailyMissionService::EnableDailyMission() const {
  return !_isMaintenance && InitializedPlayerData();
}

void DailyMissionService::SetEnable(bool enable) {
  // GroupIndex is both the switch and the day number: 0 is off, and enabling starts at day 1, also
  // for a player who was further on.
  Info().GroupIndex = enable ? 1 : 0;
  // Without a fresh time, GetGroupId() could find the date line already passed and move straight
  // on to day 2.
  Info().LastUpdateTime = QXTimeUtil::GetNow();
  InfoTable().SaveAll();
}

int DailyMissionService::GetDay() const { return Info().GroupIndex; }

int DailyMissionService::GetGroupId() {
  PlayerDailyMissionInfoDTO& info = Info();
  // Asking for the group is what turns the day. The index goes up by one however many days went
  // by, because the time is then set to now.
  if (QXTimeUtil::IsOverDateLine(info.LastUpdateTime)) {
    info.LastUpdateTime = QXTimeUtil::GetNow();
    info.GroupIndex = NumberUtil::AddCapped(info.GroupIndex, 1);
    info.IsReceiveTodayReward = false;
    InfoTable().SaveAll();
  }
  if (_groupIds.empty()) return 0;
  if (info.GroupIndex <= _maxGroupId) return info.GroupIndex;
  // Past the highest group id the days go round the list: with groups 1, 2 and 3, day 4 gives (4 -
  // 1) % 3 = 0, the first group again, and day 5 the second.
  return _groupIds[(info.GroupIndex - 1) % _groupIds.size()];
}

RowList<DailyMissionDTO> DailyMissionService::TodayMissions() {
  return FindRows(DBModel::I()->Game.DailyMission, &DailyMissionDTO::GroupId, GetGroupId());
}

std::vector<MissionData> DailyMissionService::GetDailyMissions() {
  if (!EnableDailyMission()) return {};
  std::vector<MissionData> missions;
  for (const auto& mission : TodayMissions()) missions.push_back(Describe(*mission));
  return missions;
}

bool DailyMissionService::IsClearTodayMissionAll() {
  // True for an empty list too, as when the missions are switched off.
  return std::ranges::all_of(GetDailyMissions(), &MissionData::IsClear);
}

void DailyMissionService::UpdateProgressAll() {
  if (_isMaintenance) return;
  // Asking for today's missions may begin a new day, which is stored in one with its missions.
  SQLiteHelper::I()->SaveTogether([this] { UpdateAndSave(TodayMissions()); });
}

void DailyMissionService::UpdateProgressByKey(const std::string& key) {
  UpdateProgressByKeys({key});
}

void DailyMissionService::UpdateProgressByKeys(const std::vector<std::string>& keys) {
  if (_isMaintenance) return;
  SQLiteHelper::I()->SaveTogether([&] {
    auto missions = TodayMissions();
    std::erase_if(missions, [&](const auto& mission) {
      return std::ranges::count(keys, mission->MissionKey) == 0;
    });
    UpdateAndSave(missions);
  });
}

void DailyMissionService::UpdateAndSave(const RowList<DailyMissionDTO>& missions) {
  bool changed = false;
  // The |= calls UpdateProgress() for every mission, even after one has changed; a
  // short-circuiting || would skip the rest.
  for (const auto& mission : missions) changed |= UpdateProgress(*mission).changed;
  if (!changed) return;
  // With the day they count for: if that is still owed, so are they.
  SQLiteHelper::I()->SaveTogether([] {
    ProgressTable().SaveAll();
    InfoTable().SaveAll();
  });
  // Cleared missions report no change, so once all are clear, further updates that day return
  // above and the day is not reported again.
  if (IsClearTodayMissionAll()) Report(Const::DailyMissionClearDay, GetDay());
}

DailyMissionService::Progress DailyMissionService::UpdateProgress(const DailyMissionDTO& dto) {
  auto row = FindProgress(dto.MissionId);
  const bool isNew = !row;
  if (isNew) {
    row = AddRow(ProgressTable());
    row->MissionType = EnumExt::GetName(MissionType::Daily);
    row->MissionId = dto.MissionId;
    StartAfresh(*row);
  } else if (QXTimeUtil::IsOverDateLine(row->LastUpdateTime)) {
    StartAfresh(*row);
    // A row from an earlier day means that the day's reward is open again as well.
    Info().IsReceiveTodayReward = false;
  } else if (row->IsClear) {
    // A cleared mission stays as it is until the date line, so its clear event below is sent once
    // a day.
    return {false, row};
  }

  const MissionCountType type = CountTypeOf(dto);
  const int count = MissionKeyService::I()->GetCount(dto.MissionKey, type);
  const bool canFallToZero = type == MissionCountType::Daily || type == MissionCountType::Continue;
  // Daily and Continue counts may bring progress back to 0. For the other types a count of 0 or
  // less writes nothing here, though a row just added still counts as a change, so that it gets
  // saved.
  if (count <= 0 && !canFallToZero) return {isNew, row};

  // Progress stops at the goal: with a ClearCount of 5, a count of 7 is stored as 5 and clears the
  // mission, while 3 is stored as 3 and does not.
  row->ProgressCount = std::min(count, dto.ClearCount);
  row->IsClear = count >= dto.ClearCount;
  row->LastUpdateTime = QXTimeUtil::GetNow();
  if (row->IsClear) Report(Const::DailyMissionClear, dto.MissionId);
  return {true, row};
}

void DailyMissionService::SetRewardReceived(const std::vector<int>& missionIds) {
  if (_isMaintenance) return;
  bool marked = false;
  for (const int id : missionIds) {
    if (const auto row = FindProgress(id)) row->IsReceiveReward = marked = true;
  }
  // Worked out after the loop, since Describe() reads the marks from the rows just changed. The
  // day's reward counts as taken only when no mission of today is left unmarked.
  Info().IsReceiveTodayReward =
      std::ranges::all_of(GetDailyMissions(), &MissionData::IsReceiveReward);
  if (!marked) return;
  ProgressTable().SaveAll();
  InfoTable().SaveAll();
}

bool DailyMissionService::IsReceiveTodayReward() const { return Info().IsReceiveTodayReward; }

bool DailyMissionService::IsShowTodayMissionStatus() const {
  // Once the day's reward is taken, the missions stay in view only where
  // mission_daily_show_finish_mission is 1.
  return !IsReceiveTodayReward() || _isShowFinishMission;
}

bool DailyMissionService::IsEnableShowDailyMission(int normalStageNum) const {
  return !_groupIds.empty() && EnableDailyMission() && IsDailyMissionEnableStage(normalStageNum) &&
         IsShowTodayMissionStatus();
}

int64_t DailyMissionService::GetNextUpdateTime() const {
  // A span in seconds, not a point in time: what is left of the clock's day, plus a minute. At
  // 82800 seconds into the day it gives 86400 + 60 - 82800 = 3660.
  return kSecondsPerDay + 60 - QXTimeUtil::GetNow() % kSecondsPerDay;
}

}  // namespace pellow
