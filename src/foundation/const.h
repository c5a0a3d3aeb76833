// The shared key table: the strings that tie the code to the master data, to the built-in resources
// and to the analytics services. A key that the master data lacks reads as 0 or "".
#pragma once

#include "foundation/prelude.h"

namespace pellow::Rozev::SortPuzzle::Const {

// Render layers.
inline constexpr char DefaultLayer[] = "Default";
// The text is what counts, not the constant's name, and the two can differ, as `UILayer` and "UI"
// do.
inline constexpr char UILayer[] = "UI";
inline constexpr char PostProcessingLayer[] = "PostProcessing";
inline constexpr char TutorialFocusLayer[] = "TutorialFocus";
inline constexpr char InvisibleLayer[] = "Invisible";

// Resource paths.
inline constexpr char StagePositionPath[] = "BuildIn/Prefabs/StagePosition/{0:00}";
// Has no placeholder, so it is a complete path and needs no formatting.
inline constexpr char PieceOriginalPath[] = "BuildIn/Prefabs/PieceRoot";
// A bare `{0}` inserts the argument without padding: 5 ends the path in "Pieces/5".
// `StagePositionPath` has `{0:00}`, which asks for at least two digits, so there 5 becomes "05"
// and 123 stays "123".
inline constexpr char PiecesPath[] = "BuildIn/Prefabs/Pieces/{0}";
inline constexpr char ContainerSkinPath[] = "BuildIn/Prefabs/Skin/ContainerSkin";
inline constexpr char ThemeSkinPath[] = "BuildIn/Prefabs/Skin/ThemeSkin";
// Lies outside the "BuildIn/" folder that the prefab paths share, so that prefix cannot be added
// to resource paths across the board.
inline constexpr char BackgroundSpritePath[] = "Sprites/Background";

// Sounds.
inline constexpr char CommonButtonSe[] = "common_button";
// Names of sounds, not keys of the master data. They carry no folder, which is the form that
// `QXAudioManager::PlaySE` takes, as it puts the effects folder in front.
inline constexpr char TitleLogoSe[] = "logo";
inline constexpr char StartLogoSe[] = "start_logo";

// Parameters: the board and its boosters.
inline constexpr char RevertItemCountDefault[] = "revert_item_count_default";
inline constexpr char RevertItemCountOnAd[] = "revert_item_count_on_ad";
// The revert booster has three keys: a default count, a count for an ad, and a switch for the
// default. The container booster below repeats the same three, so a change to one scheme usually
// concerns both.
inline constexpr char RevertItemCountDefaultEnabled[] = "revert_item_count_default_enabled";
// The word order turns round between constant and key: `AddContainer` here, "container_add" in the
// master data. Search for the key's text when looking for the row.
inline constexpr char AddContainerItemCountDefault[] = "container_add_item_count_default";
inline constexpr char AddContainerItemCountOnAd[] = "container_add_item_count_on_ad";
inline constexpr char AddContainerItemCountDefaultEnabled[] =
    "container_add_item_count_default_enabled";
inline constexpr char FailPutPieceWaveAnimationPower[] = "fail_put_piece_wave_animation_power";
inline constexpr char IsShowClearCountResetConfirmPopup[] =
    "is_show_clear_count_reset_confirm_popup";
inline constexpr char EnableConsecutiveClear[] = "enable_consecutive_clear";

// Parameters: rule switches.
inline constexpr char EnableSameColorRule[] = "enable_same_color_rule";
inline constexpr char EnableContinuousPieceMove[] = "enable_continuous_piece_move";
inline constexpr char EnableCorrectionGuideForWrongMove[] =
    "enable_correction_guide_for_wrong_move";
// The key ends in "order_limit" although the constant ends in `LimitOrder`.
inline constexpr char TutorialEnableIconsLimitOrder[] = "tutorial_enable_icons_order_limit";
inline constexpr char TutorialFullIconNoticeStageCount[] = "tutorial_full_icon_notice_stage_count";

// Parameters: guides and warnings by stage.
inline constexpr char AddContainerGuideStageOrder[] = "container_add_item_guide_stage_order";
// This key has no "item" in it, while the one for `AddContainerGuideStageOrder` does. The text
// cannot be derived from its neighbour.
inline constexpr char AddContainerGuideStageLimit[] = "container_add_guide_stage_limit";
inline constexpr char WarningSameColorStageCount[] = "warning_same_color_stage_count";
inline constexpr char WarningMaximumStageCount[] = "warning_maximum_stage_count";
inline constexpr char IsShowGuideInStack[] = "is_show_guide_in_stack";

// Parameters: reset, guides and tutorials.
inline constexpr char AddContainerGuideDelay[] = "container_add_item_guide_display_second";
// Again without "item", unlike the key of `AddContainerGuideDelay` just above, which reads
// "display_second" where the constant says `Delay`.
inline constexpr char AddContainerGuideNoMoveSecond[] = "container_add_guide_no_move_second";
inline constexpr char ResetAdSpanCount[] = "reset_ad_span_count";
// The key is plural, "seconds", while the two guide keys above end in "second". A mistyped key
// raises no error; it just reads as absent.
inline constexpr char ResetAdSpanSecond[] = "reset_ad_span_seconds";
inline constexpr char IsRevertWithAnimation[] = "is_revert_with_animation";
inline constexpr char IsShowResetIconInUIButton[] = "is_show_reset_icon_in_ui_button";
// Belongs with `IsShowGuideInStack`, which stands in the group of guides by stage.
inline constexpr char ShowGuideInStackDelay[] = "show_guide_in_stack_delay";
inline constexpr char TutorialDisplayStageOrderLimit[] = "tutorial_display_stage_order_limit";
// The keys of the piece shine are spread out: the last stage and the delay here, the interval and
// power with the piece views, and the colour among the words. Look at all five when changing the
// effect.
inline constexpr char TutorialPieceShineMaxStage[] = "tutorial_piece_shine_max_stage";
inline constexpr char TutorialPieceShineDelay[] = "tutorial_piece_shine_delay";
inline constexpr char FingerTutorialGrayoutEnabled[] = "finger_tutorial_grayout_enabled";
// Separate from the switch above. Left out of the master data it reads as 0, even when the switch
// is on.
inline constexpr char FingerTutorialGrayoutIntensity[] = "finger_tutorial_grayout_intensity";

// Parameters: tutorial icons and texts.
inline constexpr char TutorialFullIconFadeTime[] = "tutorial_full_icon_fade_time";
// This and the next key are two entries of their own, not two values of one setting, so the master
// data can fill in both or neither.
inline constexpr char TutorialTextShowTypePermanent[] = "tutorial_text_show_type_permanent";
inline constexpr char TutorialTextShowTypeTemporary[] = "tutorial_text_show_type_temporary";

// Parameters: the camera fit.
inline constexpr char CameraPositionAdjustMode[] = "camera_position_adjust_mode";
inline constexpr char OffsetHeaderMargin[] = "offset_header_margin";
inline constexpr char OffsetUpperLayoutFooterMargin[] = "offset_upper_layout_footer_margin";
inline constexpr char OffsetUnderLayoutFooterMargin[] = "offset_under_layout_footer_margin";
// There is one ratio for the 4-container case and another for the long container, each under its
// own key. Setting one leaves the other as it was.
inline constexpr char CameraPositionAdjusterYRatio4Container[] =
    "camera_position_adjuster_y_ratio_4_container";
inline constexpr char CameraPositionAdjusterYRatioLongContainer[] =
    "camera_position_adjuster_y_ratio_long_container";
inline constexpr char OffsetContainerSide[] = "offset_container_side";
inline constexpr char OffsetContainerTop[] = "offset_container_top";
inline constexpr char OffsetContainerBottom[] = "offset_container_bottom";
// Each axis has a minimum and a maximum under separate keys, which belong in the master data
// together. With a minimum of 0.1 and no maximum, the pair would read as 0.1 and 0, an inverted
// range.
inline constexpr char CameraPositionAdjustViewportXMin[] = "camera_position_adjust_viewport_x_min";
inline constexpr char CameraPositionAdjustViewportXMax[] = "camera_position_adjust_viewport_x_max";
inline constexpr char CameraPositionAdjustViewportYMin[] = "camera_position_adjust_viewport_y_min";
inline constexpr char CameraPositionAdjustViewportYMax[] = "camera_position_adjust_viewport_y_max";

// Parameters: piece and container views.
inline constexpr char SelectingPieceOutlineEnabled[] = "selecting_piece_outline_enabled";
inline constexpr char SelectingPieceOutlineAnimationInterval[] =
    "selecting_piece_outline_animation_interval";
// The width also comes as a pair. If both are absent, both read as 0. The outline's colour is not
// a number and is therefore found among the words, as `SelectingPieceOutlineColor`.
inline constexpr char SelectingPieceOutlineAnimationWidthMin[] =
    "selecting_piece_outline_animation_width_min";
inline constexpr char SelectingPieceOutlineAnimationWidthMax[] =
    "selecting_piece_outline_animation_width_max";
inline constexpr char TutorialPieceShineInterval[] = "tutorial_piece_shine_interval";
inline constexpr char TutorialPieceShinePower[] = "tutorial_piece_shine_power";
// One offset, split into a key for each axis. An axis that is left out reads as 0 and so adds no
// shift: 0.5 for X and 2 for Z alone give (0.5, 0, 2).
inline constexpr char SelectingPiecePositionOffsetX[] = "selecting_piece_position_offset_x";
inline constexpr char SelectingPiecePositionOffsetY[] = "selecting_piece_position_offset_y";
inline constexpr char SelectingPiecePositionOffsetZ[] = "selecting_piece_position_offset_z";

// Parameters: the in-game scene and the stage result.
inline constexpr char InterstitialTimingOnClear[] = "interstitial_timing_on_clear";
// Normal and special stages have separate times, so a change meant for both has to be made under
// both keys.
inline constexpr char InterstitialTimeFromBackgroundNormalStage[] =
    "interstitial_time_from_background_normal_stage";
inline constexpr char InterstitialTimeFromBackgroundSpecialStage[] =
    "interstitial_time_from_background_special_stage";
inline constexpr char ShowHeaderButtonsStage[] = "show_header_buttons_stage";
inline constexpr char ShowHeaderLevelTextStage[] = "show_header_level_text_stage";
inline constexpr char ShowSkinButtonsStage[] = "show_skin_buttons_stage";
// Constant and key share few words here: the key speaks of a start stage index.
inline constexpr char ShowDailyMissionStage[] = "mission_daily_start_stage_index";
inline constexpr char IsShowCutIn[] = "is_show_cut_in";
inline constexpr char IsShowClearCountAtCutIn[] = "is_show_clear_count_at_cut_in";
inline constexpr char IsShowClearCountAtStageClear[] = "is_show_clear_count_at_stage_clear";
// The switch for moving on; its time is a separate key, `AutoClearPopupNextTime`, two entries
// down.
inline constexpr char IsAutoClearPopupNext[] = "is_auto_clear_popup_next";
// The constant is spelled `Clar` and the key "clear". Only the key's text reaches the master data,
// so it is the spelling that must stay fixed.
inline constexpr char IsClarPopupLayoutChange[] = "is_clear_popup_layout_change";
inline constexpr char AutoClearPopupNextTime[] = "auto_clear_popup_next_time";

// Parameters: the skin screen.
inline constexpr char SkinThumbBackgroundAlpha[] = "skin_thumb_background_alpha";

// Parameters: haptics.
inline constexpr char VibrateEnableOSType[] = "vibrate_enable_os_type";
// Each moment has a key of its own, so one can be changed without touching the others.
inline constexpr char VibrateTypeOnPieceContainerClear[] = "vibrate_type_on_piece_container_clear";
inline constexpr char VibrateTypeOnPickPiece[] = "vibrate_type_on_pick_piece";
inline constexpr char VibrateTypeOnPutPiece[] = "vibrate_type_on_put_piece";
inline constexpr char VibrateTypeOnStageClear[] = "vibrate_type_on_stage_clear";
inline constexpr char VibrateTypeOnUseRevert[] = "vibrate_type_on_use_revert";
// Here the key says "add_container", not "container_add" as the booster's counts do.
inline constexpr char VibrateTypeOnUseAddContainer[] = "vibrate_type_on_use_add_container";

// Parameters: sound switches.
inline constexpr char EnablePickSe[] = "enable_pick_se";
// `QXAudioManager::Setup` reads the sound switches once and keeps the results as flags. Any value
// other than 0 means on, so 1 and 2 act alike and an absent key leaves the sound off. A value that
// changes later takes effect only when `Setup` runs again.
inline constexpr char EnablePutSe[] = "enable_put_se";
inline constexpr char EnablePieceContainerClearSe[] = "enable_piece_container_clear_se";
inline constexpr char EnableClearSe[] = "enable_clear_se";
// One switch for three sounds: the chime, the plate hit and the plate removal. The start effect's
// own sound does not depend on it.
inline constexpr char EnableStartSe[] = "enable_start_se";
// Decides only whether the button sound plays. Which clip it is comes from the word
// "common_button_se_name", which `Setup` looks up by a literal key and not through this table.
inline constexpr char EnableCommonButtonSe[] = "enable_common_button_se";
// `PlaySpinSE` tests this flag when a spin begins; `StopSpinSE` does not, so a running sound can
// still be faded out.
inline constexpr char EnableSpinSe[] = "enable_spin_se";

// Parameters that nothing reads.
inline constexpr char PickPieceWaveAnimationPower[] = "pick_piece_wave_animation_power";
inline constexpr char PutPieceWaveAnimationPower[] = "put_piece_wave_animation_power";
inline constexpr char EnableHideGimmickOnRandomSpan[] = "enable_hide_gimmick_on_random_span";
inline constexpr char PiecePickAndPutSpeed[] = "piece_pick_and_put_speed";
inline constexpr char PieceMoveSpeed[] = "piece_move_speed";
inline constexpr char EnablePieceCollisionSe[] = "enable_piece_collision_se";
inline constexpr char AddGiftProgressOnClearStage[] = "add_gift_progress_on_clear_stage";
inline constexpr char PieceSpinSePitch[] = "piece_spin_se_pitch";

// Words: tutorials.
inline constexpr char Tutorial01Explain[] = "tutorial_first";
// The constants count in digits, the keys in words: `02` goes with "second".
inline constexpr char Tutorial02Explain[] = "tutorial_second";
inline constexpr char TutorialWarnSameColor[] = "tutorial_warn_same_color";
inline constexpr char TutorialWarnMaxCapacity[] = "tutorial_warn_max_capacity";

// Words: stage titles and the start banner.
inline constexpr char StageLevelText[] = "stage_level_text";
// The special-stage counterpart of `StageLevelText`. They are separate words, so a new language
// needs both.
inline constexpr char StageLevelSpecialText[] = "stage_level_special_text";
inline constexpr char WinStreakText[] = "win_streak_text";
inline constexpr char CutInLevelText[] = "cut_in_level_text";
inline constexpr char CutInHardModeText[] = "cut_in_hard_mode_text";
// The cut-in has words of its own for level, hard mode and special, apart from the stage titles
// above.
inline constexpr char CutInSpecialText[] = "cut_in_special_text";

// Words: the result and gift-skin popups.
inline constexpr char StageClearNextButtonText[] = "stage_clear_next_button_text";
inline constexpr char StageClearClaimButtonText[] = "stage_clear_claim_button_text";
inline constexpr char StageClearNoThanksButtonText[] = "stage_clear_no_thanks_button_text";
inline constexpr char SkinPopupAcquiredStageText[] = "skin_popup_acquired_stage_text";
inline constexpr char SkinGetPopupMessageText[] = "skin_get_popup_message_text";

// Words: special stages.
inline constexpr char StageSpecialChallengeText[] = "stage_special_challenge_text";
inline constexpr char StageSpecialChallengeConfirmText[] = "stage_special_challenge_confirm_text";
inline constexpr char StageSpecialChallengeCancelText[] = "stage_special_challenge_cancel_text";
// The question on leaving a special level has a description and a confirm text, but no cancel text
// in this table, unlike the challenge above.
inline constexpr char AskExitSpecialLevelDescription[] = "ask_exit_special_level_description";
inline constexpr char AskExitSpecialLevelConfirm[] = "ask_exit_special_level_confirm";

// Words: the home screen.
inline constexpr char HomeLevelText[] = "home_level_text";

// Words that hold a colour code.
inline constexpr char TutorialPieceShineColor[] = "tutorial_piece_shine_color";
// A colour code is text, so it is kept as a word and not as a numeric parameter. An absent one
// gives "", and not a colour.
inline constexpr char SelectingPieceOutlineColor[] = "selecting_piece_outline_color";
inline constexpr char SkinThumbOutlineColorSelected[] = "skin_thumb_outline_color_selected";
inline constexpr char SkinThumbBackgroundColor[] = "skin_thumb_background_color";
inline constexpr char SkinBackgroundColor[] = "skin_background_color";

// Analytics events.
inline constexpr char AnalyticsRevertReward[] = "Reward:Return";
// The reward events have no placeholder and are complete names.
inline constexpr char AnalyticsAddContainerReward[] = "Reward:Container";
inline constexpr char AnalyticsStartNormalLevel[] = "Start:{0:0000}";
// `{0:0000}` asks for at least four digits: 12 gives "Clear:0012" and 12345 gives "Clear:12345".
// Up to 9999 the names therefore sort as text in the order of their numbers.
inline constexpr char AnalyticsClearNormalLevel[] = "Clear:{0:0000}";
inline constexpr char AnalyticsResetNormalLevel[] = "Reset:{0:0000}";
inline constexpr char AnalyticsInterstitialNormalLevel[] = "LevelInter:{0:0000}";
// Events say "Return" where the constants say `Revert`, and "Container" where they say
// `AddContainer`. Reports show the event's wording.
inline constexpr char AnalyticsRevertNormalLevel[] = "LevelReturn:{0:0000}";
inline constexpr char AnalyticsRevertAddNormalLevel[] = "LevelReturnAdd:{0:0000}";
inline constexpr char AnalyticsAddContainerNormalLevel[] = "LevelContainer:{0:0000}";
inline constexpr char AnalyticsAddContainerAddNormalLevel[] = "LevelContainerAdd:{0:0000}";
// The eight special-level events repeat the eight normal ones with "Sp" in front, so "LevelReturn"
// becomes "SpLevelReturn". Adding an event to one set calls for its twin in the other.
inline constexpr char AnalyticsStartSpecialLevel[] = "SpStart:{0:0000}";
inline constexpr char AnalyticsClearSpecialLevel[] = "SpClear:{0:0000}";
inline constexpr char AnalyticsResetSpecialLevel[] = "SpReset:{0:0000}";
inline constexpr char AnalyticsInterstitialSpecialLevel[] = "SpLevelInter:{0:0000}";
inline constexpr char AnalyticsRevertSpecialLevel[] = "SpLevelReturn:{0:0000}";
inline constexpr char AnalyticsRevertAddSpecialLevel[] = "SpLevelReturnAdd:{0:0000}";
inline constexpr char AnalyticsAddContainerSpecialLevel[] = "SpLevelContainer:{0:0000}";
inline constexpr char AnalyticsAddContainerAddSpecialLevel[] = "SpLevelContainerAdd:{0:0000}";
// The middle part tells where the skin was claimed, so the same number gives
// "ClaimSkin:StageClear:0003" here and "ClaimSkin:SkinList:0003" for the list.
inline constexpr char AnalyticsClaimSkinStageClear[] = "ClaimSkin:StageClear:{0:0000}";
inline constexpr char AnalyticsClaimSkinFreeStageClear[] = "ClaimSkinFree:StageClear:{0:0000}";
inline constexpr char AnalyticsClaimSkinSkinList[] = "ClaimSkin:SkinList:{0:0000}";
inline constexpr char AnalyticsClaimAnySkin[] = "ClaimAnySkin:{0:0000}";
inline constexpr char AnalyticsSkipClaimSkinStageClear[] = "SkipClaimSkin:StageClear:{0:0000}";
inline constexpr char AnalyticsSelectSkin[] = "SelectSkin:{0:0000}";
// Carries no number, so it must be used as it stands.
inline constexpr char AnalyticsAdInterstitialFromBackground[] = "Ad:InterstitialFromBackground";
// The daily mission names lack the `Analytics` prefix but are event formats like those above, with
// the same padding.
inline constexpr char DailyMissionClear[] = "DailyMissionClear:{0:0000}";
// Differs from the event above only by "Day" before the colon, so a search for "DailyMissionClear"
// finds both; include the colon to tell them apart.
inline constexpr char DailyMissionClearDay[] = "DailyMissionClearDay:{0:0000}";
inline constexpr char DailyMissionReceiveReward[] = "DailyMissionReceiveReward:{0:0000}";
inline constexpr char AnalyticsAssertFingerTutorialAbort[] = "Assert:FingerTutorialAbort";

}  // namespace pellow::Rozev::SortPuzzle::Const
