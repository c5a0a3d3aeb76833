// The rows of the player tables: everything that the game remembers. DBModel owns the loaded ones.
//
// A stored table is matched to its declaration by position alone, so a new column goes at the end
// of its table, and none is ever renamed, retyped or removed.
#pragma once

#include "database/schema/schema.h"

namespace pellow::Shared::Database {
// The namespace is inline, so the records are also found as members of Shared::Database, without
// naming Player. Each declaration below yields a struct whose fields start at zero, false or
// empty, and a Schema() that lists the columns in the same order, with id first. After the range
// come two separate texts: the SQL default, then the fallback for a value that is missing or
// cannot be read. For se_volume these are 0 and 1, so a row without a readable volume gives 1 in
// the record, while the SQL default stays 0. A column that names neither has 0 for both, as coin
// does.
inline namespace Player {

// clang-format off
PELLOW_TABLE(PlayerInfoDTO, PlayerBaseDTO, "player_info",
  (std::string, OldAppVersion,                          "old_app_version", Range::Any, "'0.0.0'")
  (int,         GameVersion,                            "game_version")
  (float,       SeVolume,                               "se_volume", Range::Share, "0", "1")
  (float,       BgmVolume,                              "bgm_volume", Range::Share, "0", "1")
  (bool,        EnableReview,                           "enable_review")
  (bool,        EnableNoti,                             "enable_noti")
  (bool,        EnableSound,                            "enable_sound", Range::Any, "0", "1")
  (bool,        EnableVibe,                             "enable_vibe", Range::Any, "0", "1")
  (int,         Key,                                    "key", Range::Count)
  (int,         Coin,                                   "coin", Range::Count)
  (bool,        IsFirstReview,                          "is_first_review", Range::Any, "0", "1")
  (int,         ClearCountForReview,                    "clear_count_for_review", Range::Count)
  (bool,        IsTutorial,                             "is_tutorial", Range::Any, "0", "1")
  (bool,        IsPushOnAppealed,                       "is_push_on_appealed")
  (std::string, PlayerName,                             "player_name", Range::Any, "0", "Player")
  (bool,        IsAgreeServiceTerms,                    "is_agree_service_terms")
  (int64_t,     LastFullScreenAdWatchedAt,              "last_full_screen_ad_watched_at", Range::Moment)
  (std::string, MasterEnv,                              "master_env", Range::Any, "0", "prd")
  (int,         CurrentStageNum,                        "current_stage_num", Range::Count, "0", "1")
  (int,         PlayerSkinId,                           "player_skin_id", Range::Any, "0", "1")
  (int,         PlayerNormalSkinParamCount,             "player_normal_skin_param_count", Range::Count)
  (int,         PlayerItemId,                           "player_item_id", Range::Any, "0", "1")
  (int,         PlayerItemParamCount,                   "player_item_param_count", Range::Count)
  (int64_t,     GameStartedAt,                          "game_started_at", Range::Moment)
  (bool,        IsShareMyData,                          "is_share_my_data", Range::Any, "0", "1")
  (bool,        IsSpecialLevel,                         "is_special_level")
  (bool,        IsGuidedAddContainer,                   "is_guided_add_container")
  (bool,        HasGotFirstAddContainerItem,            "has_got_first_add_container_item")
  (int,         PlayerAddContainerItemRemainCount,      "player_add_container_item_remain_count", Range::Count)
  (int,         PlayerCurrentSpecialStageOrder,         "player_current_special_stage_order", Range::Count, "0", "1")
  (int,         PlayerCurrentGuidedAddContainerStage,   "player_current_guided_add_container_stage")
  (int,         PlayerCurrentWarnedSameColorStageCount, "player_current_warned_same_color_stage_count", Range::Count)
  (int,         PlayerCurrentWarnedMaximumStageCount,   "player_current_warned_maximum_stage_count", Range::Count)
  (float,       CurrentGiftProgress,                    "current_gift_progress", Range::Share)
  (int,         RaceStartedCount,                       "race_started_count", Range::Count)
  (int,         PlayerContainerSkinId,                  "player_container_skin_id", Range::Any, "0", "2")
  (int,         PlayerThemeSkinId,                      "player_theme_skin_id", Range::Any, "0", "3")
  (std::string, FirstAppVersion,                        "first_app_version"))

PELLOW_TABLE(PlayerAnalyticsDTO, PlayerBaseDTO, "player_analytics",
  (int, InGamePlayCount,        "in_game_play_count", Range::Count)
  (int, OutGameStartUpCount,    "out_game_start_up_count", Range::Count)
  (int, OutGameSkinUnlockCount, "out_game_skin_unlock_count", Range::Count)
  (int, AppStartCount,          "app_start_count", Range::Count))

PELLOW_TABLE(PlayerAnalyticsSentEventDTO, PlayerBaseDTO, "player_analytics_sent_event",
  (std::string, EventName, "event_name"))

PELLOW_TABLE(PlayerSkinDTO, PlayerBaseDTO, "player_skin",
  (int,  SkinId,     "skin_id")
  (bool, IsAcquired, "is_acquired"))

PELLOW_TABLE(PlayerRaceDTO, PlayerBaseDTO, "player_race",
  (int,     RaceId,            "race_id")
  (int,     CurrentRacePoints, "current_race_points", Range::Count)
  (int64_t, StartedAt,         "started_at", Range::Moment)
  (bool,    IsViewedResult,    "is_viewed_result"))

PELLOW_TABLE(PlayerRaceParticipantDTO, PlayerBaseDTO, "player_race_participant",
  (std::string, Name,          "name")
  (int,         InitialPoints, "initial_points", Range::Count)
  (int64_t,     GoaledAt,      "goaled_at", Range::Moment)
  (bool,        IsActive,      "is_active"))

PELLOW_TABLE(PlayerCalendarChallengeDTO, PlayerBaseDTO, "player_calendar_challenge",
  (int, Year,  "year")
  (int, Month, "month"))

PELLOW_TABLE(PlayerCalendarChallengeStageDTO, PlayerBaseDTO, "player_calendar_challenge_stage",
  (int,  CalendarChallengeId, "calendar_challenge_id")
  (int,  Day,                 "day")
  (bool, IsClear,             "is_clear")
  (int,  PlayCount,           "play_count", Range::Count))

PELLOW_TABLE(PlayerConsecutiveClearCountDTO, PlayerBaseDTO, "player_consecutive_clear_count",
  (int, Count, "count", Range::Count))

PELLOW_TABLE(PlayerMainMissionDTO, PlayerBaseDTO, "player_main_mission",
  (std::string, MissionType,    "mission_type")
  (int,         MissionId,      "mission_id")
  (int,         ProgressCount,  "progress_count", Range::Count)
  (bool,        IsClear,        "is_clear")
  (bool,        IsReciveReward, "is_recive_reward"))

PELLOW_TABLE(PlayerDailyMissionInfoDTO, PlayerBaseDTO, "player_daily_mission_info",
  (int,     GroupIndex,           "group_index", Range::Count)
  (int64_t, LastUpdateTime,       "last_update_time", Range::Moment)
  (bool,    IsReceiveTodayReward, "is_receive_today_reward"))

PELLOW_TABLE(PlayerDailyMissionDTO, PlayerBaseDTO, "player_daily_mission",
  (std::string, MissionType,     "mission_type")
  (int,         MissionId,       "mission_id")
  (int,         ProgressCount,   "progress_count", Range::Count)
  (bool,        IsClear,         "is_clear")
  (bool,        IsReceiveReward, "is_receive_reward")
  (int64_t,     LastUpdateTime,  "last_update_time", Range::Moment))

PELLOW_TABLE(PlayerMissionKeyDTO, PlayerBaseDTO, "player_mission_key",
  (std::string, MissionKey,           "mission_key")
  (int64_t,     DailyCountUpdateTime, "daily_count_update_time", Range::Moment)
  (int,         DailyCount,           "daily_count", Range::Count)
  (int,         TotalCount,           "total_count", Range::Count)
  (int,         ContinueCount,        "continue_count", Range::Count)
  (int,         MaxCount,             "max_count", Range::Count))

PELLOW_TABLE(PlayerBoosterDTO, PlayerBaseDTO, "player_booster",
  (int,  TypeId,         "type_id")
  (int,  Count,          "count", Range::Count)
  (bool, IsInitialCount, "is_initial_count"))
// clang-format on

/// Belongs to no table.
struct PlayerInGameDTO : PlayerBaseDTO {
  // Written by hand because PELLOW_TABLE is not used here. The record therefore has no Schema(),
  // and with it no column names, ranges or fallbacks. The rule that columns are only ever added at
  // the end does not bind these fields, since no stored column is matched to them. The 0 equals
  // what the macro gives the Id of a table's record.
  int Id = 0;
  // Empty until it is set. No range or fallback stands behind it, so whoever fills the record
  // answers for the value.
  std::string StageType;
};

}  // namespace Player
}  // namespace pellow::Shared::Database
