/*
 * Fills and animates the mission panel: its rows, its gift icon, and the fade and rise of the
 * panel itself. The plain setters change the objects at once. Their animated counterparts run the
 * same setters from a callback between a growing and a shrinking tween, so old and new content
 * swap at the largest size. Rows are reached by index, and Init() has to come before they are
 * filled, because it hides them and resets their ticks.
 */
#include "ingame/result/daily_mission_view.h"

#include "engine/core/format.h"
#include "engine/ui/canvas.h"

namespace pellow {
namespace {

constexpr float kPopScale = 1.37f;
// Length of one half of a pop: a count takes 0.4 seconds to grow and shrink again, the gift below
// 0.8.
constexpr float kScorePopSeconds = 0.2f;
constexpr float kGiftPopSeconds = 0.4f;
constexpr float kShowSeconds = 0.3f;
constexpr float kRise = 50;

}  // namespace

void MissionView::SetMissionInfo(std::string title, int progressCount, int requiredClearCount) {
  _missionTitle->SetText(std::move(title));
  SetCountText(progressCount, requiredClearCount);
}

void MissionView::SetCountText(int progressCount, int requiredClearCount) {
  // Kept as text so that later updates need only the new progress. It has to be set before
  // WriteCount(), which reads it: 3 of 5 gives an orange 3 followed by "/5".
  _requiredCountText = std::to_string(requiredClearCount);
  WriteCount(progressCount);
}

void MissionView::WriteCount(int count) {
  _countText->SetText(Format("<color=#ffa500>{0}</color>/{1}", count, _requiredCountText));
}

void MissionView::SetMissionClear(bool isClear) {
  ShowCheckIcon(isClear);
  ShowCountText(!isClear);
}

void MissionView::UpdateCount(int count) {
  // The count is captured by value, since the callback runs only after the growing tween, when
  // this call has long returned.
  Pop([this, count] { WriteCount(count); });
}

void MissionView::ShowMissionCheckIcon(bool isClear) {
  Pop([this, isClear] { SetMissionClear(isClear); });
}

void MissionView::Pop(Tween::Callback change) {
  Sequence(this)
      .Append(ExpandScore())
      .AppendCallback(std::move(change))
      .Append(ShrinkScore())
      .Play();
}

Tween MissionView::ExpandScore() {
  return TweenScale(*_progressInfo, kPopScale, kScorePopSeconds).SetEase(Ease::OutSine);
}

Tween MissionView::ShrinkScore() {
  // Returns to a scale of exactly 1, not to the scale found before the pop, so the template's
  // progress object is expected to rest at 1.
  return TweenScale(*_progressInfo, 1, kScorePopSeconds).SetEase(Ease::InSine);
}

void RewardItemView::SetGiftIcon(bool isShow) {
  _giftIcon->SetActive(isShow);
  _giftSilhouetteIcon->SetActive(!isShow);
}

void RewardItemView::ShowGiftIcon(bool isShow) {
  // Both tweens scale the gift icon alone; the silhouette keeps its size throughout.
  Sequence(this)
      .Append(DoExpandAnimation(kPopScale, kGiftPopSeconds))
      .AppendCallback([this, isShow] { SetGiftIcon(isShow); })
      .Append(DoShrinkAnimation(1, kGiftPopSeconds))
      .Play();
}

Tween RewardItemView::DoExpandAnimation(float scale, float duration) {
  return TweenScale(*_giftIcon, scale, duration).SetEase(Ease::OutSine);
}

Tween RewardItemView::DoShrinkAnimation(float scale, float duration) {
  return TweenScale(*_giftIcon, scale, duration).SetEase(Ease::InSine);
}

void DailyMissionView::Init() {
  for (const auto& row : _missionViews) {
    row->Init();
    row->GetObject().SetActive(false);
  }
  _rewardItemView->Init();
  // A later show fades in from this value, so it starts out fully transparent.
  GetObject().Get<CanvasGroup>().Alpha = 0;
  DoShinyEffect(1);
  ShowDailyMission(/*isShow=*/false, /*withTween=*/false);
}

Tween DailyMissionView::ShowDailyMission(bool isShow, bool withTween) {
  const float duration = withTween ? kShowSeconds : 0;
  Object& panel = GetObject();
  auto& group = panel.Get<CanvasGroup>();
  if (!isShow) {
    TweenAlpha(group, 0, duration);
    panel.SetActive(false);
    return Sequence(this).Play();
  }

  auto& rect = panel.Get<RectTransform>();
  // The current position is taken as the place to rise to, so the panel must be standing still
  // when it is shown. With a rest height of 100 it drops to 50 at once and climbs back to 100.
  const Vec2 rest = rect.AnchoredPosition();
  rect.SetAnchoredPosition(rest - Vec2(0, kRise));
  return Sequence(this)
      .AppendCallback([&panel] { panel.SetActive(true); })
      .Join(TweenAlpha(group, 1, duration))
      .Join(TweenAnchoredPosition(rect, Axis::Y, rest.y, duration).SetEase(Ease::OutBack))
      .Play();
}

std::string DailyMissionView::UnixTimeToTimeString(int64_t unixTime) {
  // Integer division drops the seconds. For example, 93784 seconds are 1563 minutes, which make 26
  // hours and 3 minutes; the remainder by 24 leaves "02h 03m".
  const int64_t minutes = unixTime / 60;
  return Format("{0:00}h {1:00}m", minutes / 60 % 24, minutes % 60);
}

void DailyMissionView::SetMissionInfo(size_t index, std::string title, int progressCount,
                                      int requiredClearCount) {
  // Undoes the hiding done by Init(). An index beyond the wired rows throws, because Row() looks
  // it up with at().
  Row(index).GetObject().SetActive(true);
  Row(index).SetMissionInfo(std::move(title), progressCount, requiredClearCount);
}

}  // namespace pellow
