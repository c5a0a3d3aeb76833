/*
 * Prepares the parts of the result screen and plays them as one chain of routines. Init(result)
 * decides which parts take part and SetLayout places them by those flags, so it has to come after
 * Init. Show then starts PlayShowRewardAnim, which awaits the parts in turn and ends with the next
 * button or with an automatic OnClickNext. Gift claims and the daily reward are also saved on the
 * way, and _isShowReward gathers the gift answers for the skip callback.
 */
#include "ingame/result/clear_popup.h"

#include <cmath>

#include "database/sqlite_helper.h"
#include "engine/core/format.h"
#include "engine/flow/routine.h"
#include "engine/ui/button.h"
#include "foundation/audio_manager.h"
#include "foundation/const.h"
#include "ingame/result/get_skin_popup.h"
#include "ingame/result/gifts.h"
#include "services/daily_mission_service.h"
#include "services/parameter_service.h"
#include "services/player_service.h"
#include "services/stage_misc_service.h"
#include "services/word_service.h"

namespace pellow {
namespace {

constexpr float kRewardFadeSeconds = 0.3f;

float Parameter(std::string_view key) { return ParameterService::I()->GetParam(key); }

}  // namespace

void ClearPopup::Init() {
  const std::string praise = StageMiscService::I()->GetRandomStageClearWord().value_or("");
  _messageBannerTextV101->SetText(praise);
  _messageBannerTextV103->SetText(praise);
  RunOnClick(*_nextButtonWithoutClaim, OnClickNext);
  _batteryRootRectTransform->GetObject().SetActive(false);
}

void ClearPopup::Init(const StageResult& result) {
  Init();
  SetClaimButtonVisibility(true);  // Labels the next button, and hides it.
  _isAutoClearPopupNext = result.isAutoClearPopupNext;

  _rewardPopup->GetObject().SetActive(false);
  // The flag ends up true only when the part is wanted and its setup succeeds; && keeps the setup
  // from running for a result without missions.
  _isShowDailyMission = result.isShowDailyMission && Guarded([&] {
                          _dailyMissionVM->Init(result.dailyMissionModel);
                          _rewardPopup->Init();
                        });
  _dailyMissionRootRectTransform->GetObject().SetActive(_isShowDailyMission);

  _isShowWinStreak = result.isShowWinStreak;
  _batteryRootRectTransform->GetObject().SetActive(_isShowWinStreak);
  _winStreakText->SetText(result.winStreakText);

  _giftProgressRectTransform->GetObject().SetActive(false);
  _isShowGiftProgress =
      result.isShowGiftProgress && Guarded([&] {
        // at() throws when there are more gifts than bars, and Guarded then makes the gift part
        // drop out instead of the whole popup.
        for (size_t i = 0; i < result.clearPopupDTOs.size(); ++i) {
          _clearPopupProgressBars.at(i)->InitGiftProgress(result.clearPopupDTOs[i]);
        }
      });
}

void ClearPopup::SetLayout(bool isClearPopupLayoutChange, StageType currentStageType,
                           int skinStartStage, int dailyMissionStartStage) {
  _isClearLayoutChange = isClearPopupLayoutChange;
  if (_isClearLayoutChange) {
    _messageBannerV103->GetRect().SetAnchoredPosition(BannerLayoutChangePosition);
    _batteryRootRectTransform->SetAnchoredPosition(BatteryRootPositionVector2);
  }

  // Both parts are stacked even when one runs from stage 0, or they would lie on each other.
  Vec2 gifts(0), missions(0);
  if (currentStageType == StageType::Normal && _isShowDailyMission && _isShowGiftProgress) {
    // Missions from stage 10 and skins from stage 20 put the missions first, by default at y 140
    // with the gifts at -110. Equal starts, or missions from stage 0, put the gifts first.
    // PlayShowRewardAnim goes by the same flag, so the order in time matches the order on screen.
    _isDailyMissionFirst = 0 < dailyMissionStartStage && dailyMissionStartStage < skinStartStage;
    gifts = _isDailyMissionFirst ? SkinBottomPosition : SkinTopPosition;
    missions = _isDailyMissionFirst ? DailyMissionTopPosition : DailyMissionBottomPosition;
  }
  _giftProgressRectTransform->SetAnchoredPosition(gifts);
  _dailyMissionRootRectTransform->SetAnchoredPosition(missions);
}

void ClearPopup::SetMessageBannerType(ClearPopupMessageBannerType bannerType) {
  _messageBannerV101->GetObject().SetActive(bannerType == ClearPopupMessageBannerType::V1_0_1);
  _messageBannerV103->GetObject().SetActive(bannerType == ClearPopupMessageBannerType::V1_0_3);
}

void ClearPopup::Show(const StageResult& result, Callback showCB) {
  Show(std::move(showCB));
  // The routine takes its own copy of the result, because it runs on after this call has returned
  // and the caller's object may be gone by then.
  StartRoutine(this, PlayShowRewardAnim(result));
}

void ClearPopup::SetNextButtonVisibility(bool isVisible) {
  _nextButtonWithoutClaim->GetObject().SetActive(isVisible);
}

void ClearPopup::SetClaimButtonVisibility(bool isVisible) {
  SetNextButtonVisibility(!isVisible);
  _nextButtonWithoutClaimText->SetText(WordService::I()->GetWord(Const::StageClearNextButtonText));
}

void ClearPopup::UpdateGiftProgress(float value) {
  // Rounding down keeps 100% for a full bar: 0.996 shows as 99%, where F0 alone would round it up
  // to 100%.
  if (_giftProgressText) _giftProgressText->SetText(Format("{0:F0}%", std::floor(value * 100)));
  RectTransform& root = *_giftProgressRectTransform;
  root.SetAnchors({root.AnchorMin().x, value}, root.AnchorMax());
}

// Each part is a routine of its own: an error ends that part, and the player still gets to Next.
Task<> ClearPopup::PlayShowRewardAnim(StageResult result) {
  co_await StartRoutine(this, PlayBannerAnim());
  if (_isShowWinStreak) {
    co_await StartRoutine(this, PlayWinStreakAnim(result.prevCount, result.nextCount));
  }
  if (_isShowGiftProgress || _isShowDailyMission) _batteryView->Hide();
  if (_isDailyMissionFirst) co_await StartRoutine(this, PlayDailyMissionAnim());
  // The gift part returns at once when it is not shown, so it needs no test here. The missions
  // play either before it or after it, never both.
  co_await StartRoutine(this, PlaySkinProgressAnim(result.clearPopupDTOs, result.onClickSkip));
  if (!_isDailyMissionFirst) co_await StartRoutine(this, PlayDailyMissionAnim());
  co_await PlayNextButtonAnim(result.delay);
}

Task<> ClearPopup::PlayBannerAnim() {
  const auto unroll = [this](float fill) {
    _messageBannerV101->SetFillAmount(fill);
    _messageBannerV103->SetFillAmount(fill);
  };
  const auto swell = [this](float scale) {
    _messageBannerTextV101->GetObject().SetLocalScale(scale);
    _messageBannerTextV103->GetObject().SetLocalScale(scale);
  };
  // Both start from zero before the sequence is built: the text's tween begins only after the 0.2
  // seconds of unrolling, and until then the text would stand at its former size.
  unroll(0);
  swell(0);
  co_await _seqMgr.Create(GetObject())
      .Append(Tween(this, 0.2f, unroll).SetEase(Ease::OutCubic))
      .Append(Tween(this, 0.5f, swell).SetEase(Ease::OutElastic))
      .Play();
}

Task<> ClearPopup::PlayWinStreakAnim(int prevCount, int nextCount) {
  _batteryView->PlayUp(prevCount, nextCount, /*isBest=*/false);
  co_await UnscaledSeconds(0.5f);
  QXAudioManager::I()->PlayClearEffectSe();
  co_await Seconds(0.8f);
}

Task<> ClearPopup::PlaySkinProgressAnim(std::vector<ClearPopupDto> clearPopupDTOs,
                                        SkipCallback onClickSkip) {
  // Leaving here also means that onClickSkip is not called for a result without gifts.
  if (!_isShowGiftProgress) co_return;
  co_await Seconds(Parameter("skin_gauge_show_delay"));

  _giftProgressRectTransform->GetObject().SetActive(true);
  const Sequence filling =
      _seqMgr.Create(GetObject()).AppendCallback([this] { MakeRoomForParts(); });
  // Join lets the bars fill together instead of one after the other.
  for (const auto& bar : _clearPopupProgressBars) filling.Join(bar->Show());
  co_await filling.Play();

  for (const ClearPopupDto& gift : clearPopupDTOs) {
    // A gift still in progress only fills its bar. Completed ones are offered in turn, as each
    // panel's task is awaited before the next begins.
    if (!gift.isGiftProgressCompleted) continue;
    co_await Seconds(Parameter("skin_reward_show_delay"));
    const SkipCallback onClose =
        BindTo(this, [this, gift](bool isSkip) { OnGiftAnswered(gift, isSkip); });
    co_await ShowGetSkinPanel(gift, /*hideAfterClaim=*/true, onClose);
  }
  // True means that no gift was claimed with a video: one gift declined and one claimed with a
  // video give false.
  if (onClickSkip) onClickSkip(!_isShowReward);
}

Task<> ClearPopup::ShowGetSkinPanel(ClearPopupDto clearPopupDto, bool hideAfterClaim,
                                    SkipCallback onClose) {
  return GetSkinPopup::Offer(std::move(clearPopupDto), hideAfterClaim, std::move(onClose));
}

void ClearPopup::GetSkinWithSendGA(int skinId) { Gifts::GetSkinWithSendGA(skinId); }

void ClearPopup::OnGiftAnswered(const ClearPopupDto& gift, bool isSkip) {
  if (isSkip) return Gifts::Decline(gift.SkinId);
  SQLiteHelper::I()->SaveTogether([&] {
    GetSkinWithSendGA(gift.SkinId);
    PlayerService::I()->SetPlayerSkinId(gift.SkinId);
  });
  // The |= keeps an earlier video claim when a later gift needs no video.
  _isShowReward |= Gifts::NeedsVideo(gift);
}

Task<> ClearPopup::PlayDailyMissionAnim() {
  if (!_isShowDailyMission) co_return;
  const auto refresh = [this] { _dailyMissionVM->UpdateUIData(); };
  const Sequence sequence = _seqMgr.Create(GetObject());
  sequence.AppendInterval(Parameter("mission_daily_show_delay"))
      .AppendCallback([this] { MakeRoomForParts(); })
      .Append(_dailyMissionVM->ShowDailyMission(/*isShow=*/true, /*withTween=*/true))
      .AppendCallback([this, refresh] {
        // This test runs while the sequence plays, so after the grant below has been tried, and it
        // sees the state which that grant left behind.
        if (!DailyMissionService::I()->IsReceiveTodayReward()) _dailyMissionVM->DoShinyEffect(1);
        DelayedCall(this, 0.2f, refresh);
      })
      .OnComplete(refresh);

  // A reward that cannot be granted leaves the panel to be shown without it.
  Guarded([&] {
    // The grant is made while the sequence is still being built, so the reward does not depend on
    // the animation playing to its end. GrantDailyReward returns false when the day's reward has
    // been given before, and then no reward animation is added. If it throws, nothing has been
    // appended yet and the sequence below plays as it is.
    if (_dailyMissionVM->GetIsReceiveReward() && GrantDailyReward()) AppendReward(sequence);
  });
  co_await sequence.Play();
}

void ClearPopup::AppendReward(const Sequence& sequence) {
  sequence.AppendInterval(Parameter("mission_daily_reward_show_delay"))
      .AppendCallback([this] { _dailyMissionVM->UpdateIsUIReceiveReward(); })
      .AppendInterval(1)
      .AppendCallback([this] {
        _rewardPopup->GetObject().SetActive(true);
        // Started inside the callback, the fade-in is not a step of the sequence: the 2.4 seconds
        // below include its 0.3, which leaves about 2.1 at full opacity.
        _rewardPopup->DOFadePopup(1, kRewardFadeSeconds);
        QXAudioManager::I()->PlayReceiveRewardSe();
      })
      .AppendInterval(2.4f)
      .Append(_rewardPopup->DOFadePopup(0, kRewardFadeSeconds))
      .AppendCallback([this] { _rewardPopup->GetObject().SetActive(false); })
      .AppendInterval(1);
}

// In the alternative layout the banner stands where the gifts and the missions go.
void ClearPopup::MakeRoomForParts() {
  if (_isClearLayoutChange) _messageBannerV103->GetObject().SetActive(false);
}

Task<> ClearPopup::PlayNextButtonAnim(float autoNextDelay) {
  // When the popup goes on by itself, the next button stays hidden, as Init left it, and
  // OnClickNext runs as if it had been pressed.
  if (_isAutoClearPopupNext) {
    co_await Seconds(autoNextDelay);
    OnClickNext();
    co_return;
  }
  co_await Seconds(Parameter("clear_popup_next_button_show_delay"));
  SetNextButtonVisibility(true);
  co_await _seqMgr.Create(GetObject()).Append(PopUp(*_nextButtonWithoutClaim)).Play();
}

}  // namespace pellow
