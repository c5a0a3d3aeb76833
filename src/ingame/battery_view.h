// The win streak as a battery: on the home screen, the start banner, the result popup and both
// reset popups. The template holds the look; this chooses the states and writes the numbers.
#pragma once

#include "engine/flow/animator.h"
#include "engine/ui/text.h"
#include "foundation/prelude.h"

namespace pellow {
namespace QX::WinStreak {

class BaseWinStreakView : public Component {
 public:
  virtual void PlayIdle(int count, bool isBest) = 0;
  virtual void PlayUp(int prevCount, int nextCount, bool isBest) = 0;
  virtual void PlayConfirmReset(int count, bool isBest) = 0;
  virtual void SetBestLabel(bool isActive);
  void SetTitle(bool isActive);

  // Wired by the template; the last two may be absent.
  Ref<Animator> _anim;
  Ref<Text> _currentCount, _prevCount;
  Ref<Object> _bestLabel, _title;

 protected:
  static inline const StateHash IdleHash = Animator::HashOf("Idle");
  static inline const StateHash IdleZeroHash = Animator::HashOf("IdleZero");
  static inline const StateHash UpHash = Animator::HashOf("Up");
  static inline const StateHash UpFromZeroHash = Animator::HashOf("UpFromZero");
  static inline const StateHash ConfirmResetHash = Animator::HashOf("ConfirmReset");

  void SetCounts(int prevCount, int currentCount);
};

class BatteryView : public BaseWinStreakView {
 public:
  /// Writes and remembers the counts, without any animation.
  void Init(int prevCount, int nextCount);

  void PlayIdle(int count, bool isBest) override;
  void PlayUp(int prevCount, int nextCount, bool isBest) override;
  void PlayConfirmReset(int count, bool isBest) override;

  // The same with the remembered count.
  void PlayIdleCutIn();
  void PlayConfirmReset() { PlayConfirmReset(_currentCountValue, false); }

  void Show() { GetObject().SetActive(true); }
  void Hide() { GetObject().SetActive(false); }

  // Wired by the template.
  Ref<Object> _thunderEffect;

 private:
  int _prevCountValue = 0, _currentCountValue = 0;
};

}  // namespace QX::WinStreak

using QX::WinStreak::BatteryView;

}  // namespace pellow
