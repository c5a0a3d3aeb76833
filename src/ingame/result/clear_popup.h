// The result of a stage. Its parts play one after the other: the banner, the win streak, the gifts
// and the daily missions, and last the next button. The clear flow makes it, and hides it.
#pragma once

#include <vector>

#include "ingame/battery_view.h"
#include "ingame/result/clear_popup_progress_bar.h"
#include "ingame/result/daily_mission_reward_popup.h"
#include "ingame/result/daily_mission_vm.h"
#include "ingame/result/result_popup.h"
#include "ingame/result/stage_result.h"
#include "ingame/tween_sequence_manager.h"

namespace pellow {

enum class ClearPopupMessageBannerType { V1_0_1 = 0, V1_0_3 = 1 };

class ClearPopup : public ResultPopup {
 public:
  // In the order of their calls.
  void Init(const StageResult& result);
  /// Of the gifts and the missions, the feature that began earlier in the game comes first.
  void SetLayout(bool isClearPopupLayoutChange, StageType currentStageType, int skinStartStage,
                 int dailyMissionStartStage);
  void SetMessageBannerType(ClearPopupMessageBannerType bannerType);
  void Show(const StageResult& result, Callback showCB = {});

  void Init() override;
  using BasePopup::Show;

  void SetNextButtonVisibility(bool isVisible);
  void SetClaimButtonVisibility(bool isVisible);
  void UpdateGiftProgress(float value);

  /// Also runs when the popup goes on by itself.
  Action<> OnClickNext;
  Action<> OnClickClaim;

  // Wired by the template.
  Ref<Button> _nextButtonWithoutClaim;
  Ref<Text> _nextButtonWithoutClaimText;
  Ref<Text> _giftProgressText;  ///< May be absent, as may the image.
  Ref<Image> _giftProgressImage;
  Ref<RectTransform> _giftProgressRectTransform;
  std::vector<Ref<ClearPopupProgressBar>> _clearPopupProgressBars;
  Ref<Image> _messageBannerV101, _messageBannerV103;
  Ref<Text> _messageBannerTextV101, _messageBannerTextV103;
  Ref<RectTransform> _batteryRootRectTransform;
  Ref<Text> _winStreakText;
  Ref<BatteryView> _batteryView;
  Ref<DailyMissionVM> _dailyMissionVM;
  Ref<RectTransform> _dailyMissionRootRectTransform;
  Ref<DailyMissionRewardPopup> _rewardPopup;

  // Anchored positions, which the template may change: those of the alternative layout, and those
  // of the gifts and the missions when both are shown.
  Vec2 BannerLayoutChangePosition{0, 0}, BatteryRootPositionVector2{0, 250};
  Vec2 SkinTopPosition{0, 150}, SkinBottomPosition{0, -110};
  Vec2 DailyMissionTopPosition{0, 140}, DailyMissionBottomPosition{0, -150};

 private:
  Task<> PlayShowRewardAnim(StageResult result);
  Task<> PlayBannerAnim();
  Task<> PlayWinStreakAnim(int prevCount, int nextCount);
  Task<> PlaySkinProgressAnim(std::vector<ClearPopupDto> clearPopupDTOs, SkipCallback onClickSkip);
  Task<> PlayDailyMissionAnim();
  Task<> PlayNextButtonAnim(float autoNextDelay);

  Task<> ShowGetSkinPanel(ClearPopupDto clearPopupDto, bool hideAfterClaim, SkipCallback onClose);
  static void GetSkinWithSendGA(int skinId);
  void OnGiftAnswered(const ClearPopupDto& gift, bool isSkip);
  void AppendReward(const Sequence& sequence);
  void MakeRoomForParts();

  float _oldProgressValue = 0, _newProgressValue = 0;  ///< Spare: each bar has its own.
  bool _isShowGiftProgress = false, _isShowDailyMission = false, _isShowWinStreak = false;
  bool _isAutoClearPopupNext = false;
  bool _isClearLayoutChange = false;
  bool _isDailyMissionFirst = false;
  bool _isShowReward = false;  ///< A gift has been claimed with a video.
  TweenSequenceManager _seqMgr;
};

}  // namespace pellow
