// The player tables. DBModel owns them.
#pragma once

#include "database/base_model.h"
#include "database/schema/player_rows.h"

namespace pellow::Shared::Database {
inline namespace Player {

using PlayerInfoDAO = PlayerBaseDAO<PlayerInfoDTO, true>;
// Bookkeeping: the counts that analytics are told of, and which events were sent. A unit of play is
// kept whether or not they are, and the player loses nothing when they are not.
using PlayerAnalyticsDAO = BookkeepingDAO<PlayerAnalyticsDTO, true>;
using PlayerAnalyticsSentEventDAO = BookkeepingDAO<PlayerAnalyticsSentEventDTO>;
using PlayerSkinDAO = PlayerBaseDAO<PlayerSkinDTO>;
using PlayerRaceDAO = PlayerBaseDAO<PlayerRaceDTO, true>;
using PlayerRaceParticipantDAO = PlayerBaseDAO<PlayerRaceParticipantDTO>;
using PlayerCalendarChallengeDAO = PlayerBaseDAO<PlayerCalendarChallengeDTO>;
using PlayerCalendarChallengeStageDAO = PlayerBaseDAO<PlayerCalendarChallengeStageDTO>;
using PlayerConsecutiveClearCountDAO = PlayerBaseDAO<PlayerConsecutiveClearCountDTO, true>;
using PlayerMainMissionDAO = PlayerBaseDAO<PlayerMainMissionDTO>;
using PlayerDailyMissionInfoDAO = PlayerBaseDAO<PlayerDailyMissionInfoDTO, true>;
using PlayerDailyMissionDAO = PlayerBaseDAO<PlayerDailyMissionDTO>;
using PlayerMissionKeyDAO = PlayerBaseDAO<PlayerMissionKeyDTO>;
using PlayerBoosterDAO = PlayerBaseDAO<PlayerBoosterDTO>;

class PlayerModel : public BaseModel {
 public:
  PlayerModel();
  ~PlayerModel() override;

  /// Creates, migrates and seeds every table, all or nothing. Throws StartError when it cannot.
  void Init() override;

  PlayerInfoDAO PlayerInfo{*this};
  PlayerAnalyticsDAO PlayerAnalytics{*this};
  PlayerAnalyticsSentEventDAO PlayerAnalyticsSentEvent{*this};
  PlayerSkinDAO PlayerSkin{*this};
  PlayerRaceDAO PlayerRace{*this};
  PlayerRaceParticipantDAO PlayerRaceParticipant{*this};
  PlayerCalendarChallengeDAO PlayerCalendarChallenge{*this};
  PlayerCalendarChallengeStageDAO PlayerCalendarChallengeStage{*this};
  PlayerConsecutiveClearCountDAO PlayerConsecutiveClearCount{*this};
  PlayerMainMissionDAO PlayerMainMission{*this};
  PlayerDailyMissionInfoDAO PlayerDailyMissionInfo{*this};
  PlayerDailyMissionDAO PlayerDailyMission{*this};
  PlayerMissionKeyDAO PlayerMissionKey{*this};
  PlayerBoosterDAO PlayerBooster{*this};
};

}  // namespace Player
}  // namespace pellow::Shared::Database
