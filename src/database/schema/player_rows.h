// The rows of the player tables: everything that the game remembers. DBModel owns the loaded ones.
//
// A stored table is matched to its declaration by position alone, so a new column goes at the end
// of its table, and none is ever renamed, retyped or removed.
#pragma once

#include "database/schema/schema.h"

namespace pellow::Shared::Database {
inline namespace Player {

// clang-format off
PELLOW_TABLE(PlayerInfoDTO, PlayerBaseDTO, "player_info",
  (std::string, OldAppVersion,                          "old_app_version", "'0.0.0'")
  (int,         GameVersion,                            "game_version")
  (float,       SeVolume,                               "se_volume")
  (float,       BgmVolume,                              "bgm_volume")
  (bool,        EnableReview,                           "enable_review")
  (bool,        EnableNoti,                             "enable_noti")
  (bool,        EnableSound,                            "enable_sound")
  (bool,        EnableVibe,                             "enable_vibe")
  (int,         Key,                                    "key")
  (int,         Coin,                                   "coin")
  (bool,        IsFirstReview,                          "is_first_review")
  (int,         ClearCountForReview,                    "clear_count_for_review")
  (bool,        IsTutorial,                             "is_tutorial")
  (bool,        IsPushOnAppealed,                       "is_push_on_appealed")
  (std::string, PlayerName,                             "player_name")
  (bool,        IsAgreeServiceTerms,                    "is_agree_service_terms")
  (int64_t,     LastFullScreenAdWatchedAt,              "last_full_screen_ad_watched_at")
  (std::string, MasterEnv,                              "master_env")
  (int,         CurrentStageNum,                        "current_stage_num")
  (int,         PlayerSkinId,                           "player_skin_id")
  (int,         PlayerNormalSkinParamCount,             "player_normal_skin_param_count")
  (int,         PlayerItemId,                           "player_item_id")
  (int,         PlayerItemParamCount,                   "player_item_param_count")
  (int64_t,     GameStartedAt,                          "game_started_at")
  (bool,        IsShareMyData,                          "is_share_my_data")
  (bool,        IsSpecialLevel,                         "is_special_level")
  (bool,        IsGuidedAddContainer,                   "is_guided_add_container")
  (bool,        HasGotFirstAddContainerItem,            "has_got_first_add_container_item")
  (int,         PlayerAddContainerItemRemainCount,      "player_add_container_item_remain_count")
  (int,         PlayerCurrentSpecialStageOrder,         "player_current_special_stage_order")
  (int,         PlayerCurrentGuidedAddContainerStage,   "player_current_guided_add_container_stage")
  (int,         PlayerCurrentWarnedSameColorStageCount, "player_current_warned_same_color_stage_count")
  (int,         PlayerCurrentWarnedMaximumStageCount,   "player_current_warned_maximum_stage_count")
  (float,       CurrentGiftProgress,                    "current_gift_progress")
  (int,         RaceStartedCount,                       "race_started_count")
  (int,         PlayerContainerSkinId,                  "player_container_skin_id")
  (int,         PlayerThemeSkinId,                      "player_theme_skin_id")
  (std::string, FirstAppVersion,                        "first_app_version"))

PELLOW_TABLE(PlayerAnalyticsDTO, PlayerBaseDTO, "player_analytics",
  (int, InGamePlayCount,        "in_game_play_count")
  (int, OutGameStartUpCount,    "out_game_start_up_count")
  (int, OutGameSkinUnlockCount, "out_game_skin_unlock_count")
  (int, AppStartCount,          "app_start_count"))

PELLOW_TABLE(PlayerAnalyticsSentEventDTO, PlayerBaseDTO, "player_analytics_sent_event",
  (std::string, EventName, "event_name"))

PELLOW_TABLE(PlayerSkinDTO, PlayerBaseDTO, "player_skin",
  (int,  SkinId,     "skin_id")
  (bool, IsAcquired, "is_acquired"))

PELLOW_TABLE(PlayerRaceDTO, PlayerBaseDTO, "player_race",
  (int,     RaceId,            "race_id")
  (int,     CurrentRacePoints, "current_race_points")
  (int64_t, StartedAt,         "started_at")
  (bool,    IsViewedResult,    "is_viewed_result"))

PELLOW_TABLE(PlayerRaceParticipantDTO, PlayerBaseDTO, "player_race_participant",
  (std::string, Name,          "name")
  (int,         InitialPoints, "initial_points")
  (int64_t,     GoaledAt,      "goaled_at")
  (bool,        IsActive,      "is_active"))

PELLOW_TABLE(PlayerCalendarChallengeDTO, PlayerBaseDTO, "player_calendar_challenge",
  (int, Year,  "year")
  (int, Month, "month"))

PELLOW_TABLE(PlayerCalendarChallengeStageDTO, PlayerBaseDTO, "player_calendar_challenge_stage",
  (int,  CalendarChallengeId, "calendar_challenge_id")
  (int,  Day,                 "day")
  (bool, IsClear,             "is_clear")
  (int,  PlayCount,           "play_count"))

PELLOW_TABLE(PlayerConsecutiveClearCountDTO, PlayerBaseDTO, "player_consecutive_clear_count",
  (int, Count, "count"))

PELLOW_TABLE(PlayerMainMissionDTO, PlayerBaseDTO, "player_main_mission",
  (std::string, MissionType,    "mission_type")
  (int,         MissionId,      "mission_id")
  (int,         ProgressCount,  "progress_count")
  (bool,        IsClear,        "is_clear")
  (bool,        IsReciveReward, "is_recive_reward"))

PELLOW_TABLE(PlayerDailyMissionInfoDTO, PlayerBaseDTO, "player_daily_mission_info",
  (int,     GroupIndex,           "group_index")
  (int64_t, LastUpdateTime,       "last_update_time")
  (bool,    IsReceiveTodayReward, "is_receive_today_reward"))

PELLOW_TABLE(PlayerDailyMissionDTO, PlayerBaseDTO, "player_daily_mission",
  (std::string, MissionType,     "mission_type")
  (int,         MissionId,       "mission_id")
  (int,         ProgressCount,   "progress_count")
  (bool,        IsClear,         "is_clear")
  (bool,        IsReceiveReward, "is_receive_reward")
  (int64_t,     LastUpdateTime,  "last_update_time"))

PELLOW_TABLE(PlayerMissionKeyDTO, PlayerBaseDTO, "player_mission_key",
  (std::string, MissionKey,           "mission_key")
  (int64_t,     DailyCountUpdateTime, "daily_count_update_time")
  (int,         DailyCount,           "daily_count")
  (int,         TotalCount,           "total_count")
  (int,         ContinueCount,        "continue_count")
  (int,         MaxCount,             "max_count"))

PELLOW_TABLE(PlayerBoosterDTO, PlayerBaseDTO, "player_booster",
  (int,  TypeId,         "type_id")
  (int,  Count,          "count")
  (bool, IsInitialCount, "is_initial_count"))
// clang-format on

/// Belongs to no table.
struct PlayerInGameDTO : PlayerBaseDTO {
  int Id = 0;
  std::string StageType;
};

}  // namespace Player
}  // namespace pellow::Shared::Database
