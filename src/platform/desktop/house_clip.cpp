/*
 * Plays the clip as one routine: count down during and after a fade-in, fade out, destroy the
 * object, report. The close button and the end of the time both end the same awaited countdown,
 * and only one that completes counts as watched.
 */
#include "platform/desktop/house_clip.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/flow/routine.h"
#include "engine/input/input.h"

namespace platform {

using namespace engine;

constexpr float kFadeSeconds = 0.15f;

void HouseClip::Play(Action<bool> finished) {
  World::KeepAcrossScenes(GetObject());
  Input::CaptureKeyboard(this);
  StartRoutine(this, Run(std::move(finished)));
}

Task<> HouseClip::Run(Action<bool> finished) {
  _group->Alpha = 0;
  const Tween fadeIn = TweenAlpha(*_group, 1, kFadeSeconds).SetUnscaled();

  bool watched = false;
  ShowTimeLeft(kSeconds);
  const Tween countdown =
      TweenBetween(this, kSeconds, 0.f, kSeconds, [this](float left) { ShowTimeLeft(left); })
          .SetEase(Ease::Linear)
          .SetUnscaled()
          .OnComplete([&] { watched = true; });
  _closeButton->OnClick().Subscribe(this, [countdown] { countdown.Kill(); });
  co_await countdown;

  // A clip closed within the first 0.15 seconds is still fading in, and two tweens would then
  // fight over the alpha.
  fadeIn.Kill();
  co_await TweenAlpha(*_group, 0, kFadeSeconds).SetUnscaled();
  GetObject().Destroy();
  finished(watched);
}

void HouseClip::ShowTimeLeft(float seconds) {
  // Rounded up and never below 1: 2.1 seconds left reads 3, and 0 still reads 1.
  _countdown->SetText(std::to_string(std::max(1, static_cast<int>(std::ceil(seconds)))));
  _timeLeft->SetFillAmount(seconds / kSeconds);
}

}  // namespace platform
