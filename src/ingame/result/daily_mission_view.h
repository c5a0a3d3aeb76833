// The panel of today's missions, with its rows and its gift icon. All are components of the result
// popup, and decide nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "ingame/result/daily_mission_shine_effect.h"
#include "ingame/result/mvvm.h"

namespace pellow {

/// One row: a title, and a count that gives way to a tick.
class MissionView : public Component {
 public:
  void Init() { SetMissionClear(false); }
  void SetMissionInfo(std::string title, int progressCount, int requiredClearCount);
  void SetCountText(int progressCount, int requiredClearCount);
  void SetMissionClear(bool isClear);
  void ShowCheckIcon(bool isShow) { _checkIcon->SetActive(isShow); }
  void ShowCountText(bool isShow) { _countText->GetObject().SetActive(isShow); }

  // The same changes, at the height of a pop.
  void UpdateCount(int count);
  void ShowMissionCheckIcon(bool isClear);

  Tween ExpandScore();
  Tween ShrinkScore();

  // Wired by the template.
  Ref<Text> _missionTitle;
  Ref<Object> _progressInfo;
  Ref<Text> _countText;
  Ref<Object> _checkIcon;

 private:
  void WriteCount(int count);
  void Pop(Tween::Callback change);

  std::string _requiredCountText;
  Color _pickedColor;  ///< Spare.
};

/// The day's gift, a silhouette until it is earned.
class RewardItemView : public Component {
 public:
  void Init() { SetGiftIcon(false); }
  void SetGiftIcon(bool isShow);
  /// The same, at the height of a pop.
  void ShowGiftIcon(bool isShow);

  Tween DoExpandAnimation(float scale, float duration);
  Tween DoShrinkAnimation(float scale, float duration);

  // Wired by the template.
  Ref<Object> _giftIcon, _giftSilhouetteIcon;

 private:
  bool _isReceivedReward = false;  ///< Spare.
};

/// Its object also has a CanvasGroup.
class DailyMissionView : public QX::MVVM::View {
 public:
  /// Hides the panel, and each row until it is given a mission.
  void Init();
  /// To show it, the panel is lowered at once; the tween fades it in and raises it.
  Tween ShowDailyMission(bool isShow, bool withTween);
  void DoShinyEffect(float duration) { _shinyEffect->Play(duration); }

  /// As in "07h 12m"; whole days are dropped.
  static std::string UnixTimeToTimeString(int64_t unixTime);
  void SetTimeText(std::string time) { _remainingTimeText->SetText(std::move(time)); }

  void SetMissionInfo(size_t index, std::string title, int progressCount, int requiredClearCount);
  void ShowMissionCheckIcon(size_t index, bool isClear) {
    Row(index).ShowMissionCheckIcon(isClear);
  }
  void SetMissionClear(size_t index, bool isClear) { Row(index).SetMissionClear(isClear); }
  void UpdateCount(size_t index, int count) { Row(index).UpdateCount(count); }

  void ShowGiftIcon(bool isShow) { _rewardItemView->ShowGiftIcon(isShow); }
  void SetGiftIcon(bool isShow) { _rewardItemView->SetGiftIcon(isShow); }

  // Wired by the template.
  Ref<Text> _remainingTimeText;
  std::vector<Ref<MissionView>> _missionViews;
  Ref<RewardItemView> _rewardItemView;
  Ref<DailyMissionShineEffect> _shinyEffect;

 private:
  MissionView& Row(size_t index) const { return *_missionViews.at(index); }
};

}  // namespace pellow
