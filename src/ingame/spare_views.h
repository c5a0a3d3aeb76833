// Views of the in-game scene that no template carries at present.
#pragma once

#include <functional>
#include <string>

#include "engine/flow/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/reward_data.h"

namespace pellow {

/// A button that comes and goes with an animation.
class GameOverConfirmView : public Component {
 public:
  void Init(std::function<void()> onClickCb);
  void Show(bool isAnimation);
  void Hide();

  // Wired by the template.
  Ref<Button> _button;
  Ref<Animator> _animator;
  std::string _showAnimationKey = "Show", _hideAnimationKey = "Hide";
};

/// A win-streak counter without the battery.
class ConsecutiveClearCountView : public Component {
 public:
  void Init(int prevCount, int nextCount);

  void PlayUp() { Play(_prevCount != 0 ? "Up" : "UpZero"); }
  void PlayReset() { Play(_prevCount != 0 || _nextCount != 0 ? "Reset" : "ResetZero"); }
  void PlayIdle() { Play("Idle"); }
  void PlayStart() { Play("Start"); }
  void PlayLoop() { Play("Loop"); }
  void SetAnimationSpeed(float speed) { _animator->SetFloat("Speed", speed); }

  void Show() { GetObject().SetActive(true); }
  void Hide() { GetObject().SetActive(false); }

  // Wired by the template.
  Ref<Animator> _animator;
  Ref<Text> _prevCountText, _nextCountText;

 private:
  void Play(std::string_view state);

  int _prevCount = 0, _nextCount = 0;
};

/// A reward's picture with its count.
class RewardThumbView : public Component {
 public:
  void Init(const RewardData& data);
  Tween DOFadeText(float to, float duration) { return TweenAlpha(*_countText, to, duration); }

  RectTransform& Rt() const { return RectTransform::Of(GetObject()); }
  CanvasGroup& Cg() const { return GetObject().Get<CanvasGroup>(); }

  // Wired by the template.
  Ref<Image> _thumb;
  Ref<Text> _countText;
};

struct AdIsNotReadyMessage {};

}  // namespace pellow
