// The two popups of a reset: the question before it, and the farewell to the win streak.
#pragma once

#include <string>

#include "engine/ui/button.h"
#include "foundation/base_popup.h"
#include "ingame/battery_view.h"

namespace pellow {

class ResetConfirmationPopup : public BasePopup {
 public:
  using BasePopup::Init;
  void Init(const std::string& desc, const std::string& yes, bool isConsecutiveClear,
            int consecutivePrevCount);

  /// The popup is answered once: of all clicks on its two buttons only the first gets through.
  Stream<> OnYes() const { return Answered(true); }
  Stream<> OnNo() const { return Answered(false); }

  // Wired by the template.
  Ref<BatteryView> _batteryView;
  Ref<Text> _reset_confirm_description, _reset_yes_btn_text;

 private:
  void OnCreate() override;
  Stream<> Answered(bool yes) const;

  Subject<bool> _answers;
};

/// Confirms by itself when its countdown has run out; there is no way to cancel it.
class ResetConsecutivePopup : public BasePopup {
 public:
  using BasePopup::Init;
  void Init(Callback onConfirm, int prevCount, int nextCount);
  void Show(Callback showCB = {}) override;

  void OnSpeedUp() { _speed = _upSpeed; }
  void OnDefaultSpeed() { _speed = _defaultSpeed; }
  Stream<> OnEnter() const { return _bgBtn->OnEnter(); }
  Stream<> OnExit() const { return _bgBtn->OnExit(); }

  // Wired by the template.
  Ref<BatteryView> _batteryView;
  Ref<Button> _bgBtn;
  Ref<Text> _resetText, _winStreakText;

 private:
  Task<> CountDown(Callback onConfirm);

  float _speed = 1, _defaultSpeed = 1, _upSpeed = 1;
  float _countDown = 0;
};

}  // namespace pellow
