// The rows of the master tables: the content, as it is published. DBModel owns the loaded ones.
#pragma once

#include "database/schema/schema.h"

namespace pellow::Shared::Database {

/// The tables that each of the two master files carries.
std::span<const TableSchema> VersionMasterSchemas();
// The span refers to a static array and can be kept. Declaring a table below does not add it: its
// type must also be named in the definition of this function, or of VersionMasterSchemas() for the
// other file.
std::span<const TableSchema> GameMasterSchemas();

// clang-format off
inline namespace Version {

// Each entry gives the C++ type, the member and the column's name. The name is matched exactly
// with the names in a file's first row, so renaming it here makes files with the old name fall
// back to the default without an error. The type decides how strictly a value is read: an int
// column takes 1, true or null, but a text that is no number makes the whole read fail. An entry
// can go on with a range and defaults, as `AppVersion` does below, where the default stands once
// in SQL quotes and once plain.
PELLOW_TABLE(VersionInfoDTO, MasterVO, "version_info",
  (std::string, MinVersionIos,          "min_version_ios")
  (std::string, MinVersionAndroid,      "min_version_android")
  (std::string, ForceUpdateLinkIos,     "force_update_link_ios")
  (std::string, ForceUpdateLinkAndroid, "force_update_link_android")
  (int,         EveryTimeUpdate,        "every_time_update"))

PELLOW_TABLE(ReleasedMasterDTO, MasterVO, "released_master",
  (std::string, AppVersion,           "app_version", Range::Any, "'0.0.0'", "0.0.0")
  (int,         IosMasterVersion,     "ios_master_version")
  (int,         AndroidMasterVersion, "android_master_version"))

}  // namespace Version

// Being inline, this namespace and Version both put their types straight into Database, so a type
// name used in both would be ambiguous. Tables refer to each other by columns of the same name:
// `content_id` and `position_id` of a stage occur again in "stage_content" and "stage_position".
// ReadTable() handles one table at a time and checks the form of values, not whether such an id
// exists elsewhere, so code that follows an id must be ready to find no row.
inline namespace Game {

// With the names ["id", "keyword", "text"], FindColumns() gives `keyword` position 1 and `text`
// position 2, so the row [1, "undo", "Undo"] yields the keyword "undo" and the text "Undo". The
// order of the entries here need not match the file's. A number in a text column is accepted and
// written out, so 7 is read as "7", and null becomes an empty text.
PELLOW_TABLE(WordDTO, MasterVO, "word",
  (std::string, Keyword, "keyword")
  (std::string, Text,    "text"))

PELLOW_TABLE(ParameterDTO, MasterVO, "parameter",
  (std::string, Keyword, "keyword")
  (float,       Number,  "number"))

PELLOW_TABLE(AbTestDTO, MasterVO, "ab_test",
  (std::string, Keyword, "keyword")
  (int,         IsTest,  "is_test"))

PELLOW_TABLE(SdkIdsDTO, MasterVO, "sdk_ids",
  (std::string, Keyword, "keyword")
  (std::string, Ios,     "ios")
  (std::string, Android, "android"))

PELLOW_TABLE(TenjinEventDTO, MasterVO, "tenjin_event",
  (int, StageTypeId, "stage_type_id")
  (int, OrderId,     "order_id"))

PELLOW_TABLE(PushDTO, MasterVO, "push",
  (int,         Time,  "time")
  (std::string, Title, "title")
  (std::string, Desc,  "desc"))

PELLOW_TABLE(StageOrderDTO, MasterVO, "stage_order",
  (int,         StageId,                  "stage_id")
  (int,         IsShowAds,                "is_show_ads")
  (int,         EnableHideGimmick,        "enable_hide_gimmick")
  (int,         IsAskSpecialStageOnClear, "is_ask_special_stage_on_clear")
  (int,         EnablePlateGimmick,       "enable_plate_gimmick")
  (int,         EnableInvisibleGimmick,   "enable_invisible_gimmick")
  (int,         IsHard,                   "is_hard")
  (std::string, StartBarColor,            "start_bar_color")
  (int,         BackgroundId,             "background_id"))

PELLOW_TABLE(StageDTO, MasterVO, "stage",
  (int,   StageId,          "stage_id")
  (int,   ContentId,        "content_id")
  (int,   PositionId,       "position_id")
  (float, GiftProgressRate, "gift_progress_rate"))

PELLOW_TABLE(StageSpecialDTO, MasterVO, "stage_special",
  (int,   StageId,          "stage_id")
  (int,   ContentId,        "content_id")
  (int,   PositionId,       "position_id")
  (float, GiftProgressRate, "gift_progress_rate"))

PELLOW_TABLE(StageSpecialOrderDTO, MasterVO, "stage_special_order",
  (int,         StageId,                "stage_id")
  (int,         IsShowAdsOnClear,       "is_show_ads_on_clear")
  (int,         IsShowAdsOnExit,        "is_show_ads_on_exit")
  (int,         EnableHideGimmick,      "enable_hide_gimmick")
  (int,         EnablePlateGimmick,     "enable_plate_gimmick")
  (int,         EnableInvisibleGimmick, "enable_invisible_gimmick")
  (int,         IsHard,                 "is_hard")
  (std::string, StartBarColor,          "start_bar_color")
  (int,         BackgroundId,           "background_id"))

PELLOW_TABLE(StagePositionDTO, MasterVO, "stage_position",
  (int,         PositionId,                      "position_id")
  (std::string, PositionName,                    "position_name")
  (int,         StagePositionDetailId,           "stage_position_detail_id")
  (int,         UseAutoCameraPositionAdjustMode, "use_auto_camera_position_adjust_mode")
  (float,       LightRotationX,                  "light_rotation_x")
  (float,       LightRotationY,                  "light_rotation_y")
  (float,       LightRotationZ,                  "light_rotation_z")
  (float,       CameraPositionX,                 "camera_position_x")
  (float,       CameraPositionY,                 "camera_position_y")
  (float,       CameraPositionZ,                 "camera_position_z")
  (float,       CameraRotationX,                 "camera_rotation_x")
  (float,       CameraRotationY,                 "camera_rotation_y")
  (float,       CameraRotationZ,                 "camera_rotation_z")
  (float,       CameraFov,                       "camera_fov")
  (int,         MaterialChangeSetId,             "material_change_set_id")
  (int,         RackTextEnabled,                 "rack_text_enabled")
  (std::string, RackText,                        "rack_text")
  (float,       RackTextSize,                    "rack_text_size")
  (std::string, RackTextColor,                   "rack_text_color")
  (float,       RackTextPositionX,               "rack_text_position_x")
  (float,       RackTextPositionY,               "rack_text_position_y")
  (float,       RackTextPositionZ,               "rack_text_position_z")
  (std::string, CameraBackgroundColor,           "camera_background_color"))

PELLOW_TABLE(StagePositionDetailDTO, MasterVO, "stage_position_detail",
  (int,   StagePositionDetailId, "stage_position_detail_id")
  (int,   IsAddContainer,        "is_add_container")
  (float, PositionX,             "position_x")
  (float, PositionY,             "position_y")
  (float, PositionZ,             "position_z")
  (float, RotationX,             "rotation_x")
  (float, AfterAddPosX,          "after_add_pos_x")
  (float, AfterAddPosY,          "after_add_pos_y")
  (float, AfterAddPosZ,          "after_add_pos_z")
  (float, AfterAddRotationX,     "after_add_rotation_x"))

PELLOW_TABLE(StageContentDTO, MasterVO, "stage_content",
  (int, ContentId, "content_id")
  (int, Piece1,    "piece_1")
  (int, Piece2,    "piece_2")
  (int, Piece3,    "piece_3")
  (int, Piece4,    "piece_4")
  (int, Piece5,    "piece_5")
  (int, Piece6,    "piece_6")
  (int, Piece7,    "piece_7")
  (int, Piece8,    "piece_8"))

PELLOW_TABLE(StageClearWordDTO, MasterVO, "stage_clear_word",
  (std::string, StageClearWord, "stage_clear_word"))

PELLOW_TABLE(SkinDTO, MasterVO, "skin",
  (int,         SkinId,              "skin_id")
  (int,         SkinType,            "skin_type")
  (int,         AcquisitionType,     "acquisition_type")
  (int,         SortOrder,           "sort_order")
  (int,         AcquisitionStage,    "acquisition_stage")
  (std::string, Name,                "name")
  (std::string, ListThumbName,       "list_thumb_name")
  (std::string, GiftImageName,       "gift_image_name")
  (std::string, SideButtonImageName, "side_button_image_name")
  (int,         IsVisible,           "is_visible")
  (int,         IsThemeMaterial,     "is_theme_material"))

PELLOW_TABLE(SkinPieceDTO, MasterVO, "skin_piece",
  (int,         SkinId,  "skin_id")
  (int,         PieceId, "piece_id")
  (std::string, Name,    "name"))

PELLOW_TABLE(GdprPartnerLinkDTO, MasterVO, "gdpr_partner_link",
  (std::string, Title, "title")
  (std::string, Url,   "url"))

PELLOW_TABLE(FingerTutorialDTO, MasterVO, "finger_tutorial",
  (int, StageId,    "stage_id")
  (int, SequenceId, "sequence_id"))

PELLOW_TABLE(FingerTutorialStepDTO, MasterVO, "finger_tutorial_step",
  (int, SequenceId,      "sequence_id")
  (int, ContainerNumber, "container_number"))

PELLOW_TABLE(StagePositionRowDTO, MasterVO, "stage_position_row",
  (std::string, PositionName, "position_name")
  (float,       PositionX,    "position_x")
  (float,       PositionY,    "position_y")
  (float,       PositionZ,    "position_z")
  (float,       RotationX,    "rotation_x"))

PELLOW_TABLE(StageMaterialChangeSetDTO, MasterVO, "stage_material_change_set",
  (int,         MaterialChangeSetId, "material_change_set_id")
  (std::string, MaterialKey,         "material_key")
  (std::string, Color,               "color")
  (float,       Metallic,            "metallic")
  (float,       Glossiness,          "glossiness")
  (int,         EmissionEnabled,     "emission_enabled")
  (std::string, EmissionColor,       "emission_color"))

PELLOW_TABLE(StageClearGiftSkinDTO, MasterVO, "stage_clear_gift_skin",
  (int, GiftSkinNumber, "gift_skin_number")
  (int, SkinId,         "skin_id"))

PELLOW_TABLE(RaceNpcDTO, MasterVO, "race_npc",
  (int,   RaceNpcNumber, "race_npc_number")
  (int,   InitialPoints, "initial_points")
  (float, GoalTimeRate,  "goal_time_rate"))

PELLOW_TABLE(RaceDTO, MasterVO, "race",
  (int,   RaceId,                  "race_id")
  (float, TermHours,               "term_hours")
  (int,   GoalPoints,              "goal_points")
  (int,   NormalStageClearPoints,  "normal_stage_clear_points")
  (int,   SpecialStageClearPoints, "special_stage_clear_points")
  (int,   ShowAdBeforeStart,       "show_ad_before_start"))

PELLOW_TABLE(NpcNameDTO, MasterVO, "npc_name",
  (std::string, Name, "name"))

PELLOW_TABLE(StagePlateContentDTO, MasterVO, "stage_plate_content",
  (int, ContentId, "content_id")
  (int, Piece1,    "piece_1")
  (int, Piece2,    "piece_2")
  (int, Piece3,    "piece_3")
  (int, Piece4,    "piece_4")
  (int, Piece5,    "piece_5")
  (int, Piece6,    "piece_6")
  (int, Piece7,    "piece_7")
  (int, Piece8,    "piece_8"))

PELLOW_TABLE(StageCalendarDTO, MasterVO, "stage_calendar",
  (int,   StageId,                "stage_id")
  (int,   ContentId,              "content_id")
  (int,   PositionId,             "position_id")
  (float, GiftProgressRate,       "gift_progress_rate")
  (int,   EnableHideGimmick,      "enable_hide_gimmick")
  (int,   EnablePlateGimmick,     "enable_plate_gimmick")
  (int,   EnableInvisibleGimmick, "enable_invisible_gimmick"))

PELLOW_TABLE(StageCalendarOrderDTO, MasterVO, "stage_calendar_order",
  (int, StageOrderId,     "stage_order_id")
  (int, GroupId,          "group_id")
  (int, StageId,          "stage_id")
  (int, IsShowAdsOnClear, "is_show_ads_on_clear")
  (int, IsShowAdsOnExit,  "is_show_ads_on_exit")
  (int, BackgroundId,     "background_id"))

PELLOW_TABLE(BackgroundDTO, MasterVO, "background",
  (int,         BackgroundId, "background_id")
  (std::string, Name,         "name")
  (int,         SkinId,       "skin_id"))

PELLOW_TABLE(DailyMissionDTO, MasterVO, "daily_mission",
  (int,         MissionId,  "mission_id")
  (int,         GroupId,    "group_id")
  (std::string, Title,      "title")
  (std::string, MissionKey, "mission_key")
  (std::string, CountType,  "count_type")
  (int,         ClearCount, "clear_count")
  (int,         RewardId,   "reward_id"))

PELLOW_TABLE(RewardDTO, MasterVO, "reward",
  (int,         RewardId,  "reward_id")
  (std::string, ItemType,  "item_type")
  (int,         ItemId,    "item_id")
  (int,         ItemCount, "item_count"))

}  // namespace Game
// clang-format on

}  // namespace pellow::Shared::Database
