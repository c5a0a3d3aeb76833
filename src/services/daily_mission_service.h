// The missions of the day, their progress and the receipts of their rewards. Process-wide.
//
// Days are counted from the one on which missions were switched on, and only those on which the
// game ran. Day n has group n; after the last group they come round again.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "database/schema/master_rows.h"
#include "database/schema/player_rows.h"
#include "foundation/singleton.h"
#include "services/mission_data.h"
#include "services/rows.h"

namespace pellow {

class DailyMissionService : public Singleton<DailyMissionService> {
 public:
  struct Progress {
    bool changed = false;
    RowPtr<PlayerDailyMissionDTO> row;
  };

  void Init();

  int MissionDailyStartStage() const { return _missionDailyStart_Stage; }
  bool IsDailyMissionEnableStage(int stageOrder) const;

  /// Whether missions have been switched on for this player.
  bool InitializedPlayerData() const;
  bool EnableDailyMission() const;

  /// Switching on starts day 1.
  void SetEnable(bool enable);

  int GetDay() const;

  /// Today's group, 0 when the master data has none. Begins a new day once midnight has passed.
  int GetGroupId();

  /// None in maintenance, and before missions were switched on.
  std::vector<MissionData> GetDailyMissions();
  bool IsClearTodayMissionAll();

  /// Bring today's missions, or those of some keys, up to date with the counters, and write them.
  void UpdateProgressAll();
  void UpdateProgressByKey(const std::string& key);
  void UpdateProgressByKeys(const std::vector<std::string>& keys);

  /// The same for one mission, in memory.
  Progress UpdateProgress(const DailyMissionDTO& dto);

  void SetRewardReceived(const std::vector<int>& missionIds);

  /// Whether the rewards of all of today's missions have been received.
  bool IsReceiveTodayReward() const;
  bool IsShowTodayMissionStatus() const;
  bool IsEnableShowDailyMission(int normalStageNum) const;

  /// Seconds until a minute past the next midnight.
  int64_t GetNextUpdateTime() const;

 private:
  RowList<DailyMissionDTO> TodayMissions();
  void UpdateAndSave(const RowList<DailyMissionDTO>& missions);

  bool _isMaintenance = false;
  int _missionDailyStart_Stage = 0;
  std::vector<int> _groupIds;
  int _maxGroupId = 0;
  bool _isShowFinishMission = false;
};

}  // namespace pellow
