/*
 * Runs the two steps around a reset. The question turns the clicks on both buttons into one stream
 * of true and false, which OnYes and OnNo filter. The farewell starts its countdown in Init, not
 * in Show, then hides itself and confirms.
 */
#include "ingame/reset_popups.h"

#include "engine/flow/routine.h"
#include "foundation/audio_manager.h"
#include "foundation/const.h"
#include "integration/vibrate_manager.h"
#include "services/parameter_service.h"
#include "services/word_service.h"

namespace pellow {

void ResetConfirmationPopup::OnCreate() {
  BasePopup::OnCreate();
  _yesBtn->OnClick().Subscribe(this, [this] { _answers.Publish(true); });
  _noBtn->OnClick().Subscribe(this, [this] { _answers.Publish(false); });
}

Stream<> ResetConfirmationPopup::Answered(bool yes) const {
  // First stands before Where, so it picks among the clicks of both buttons: after No and then
  // Yes, OnYes stays silent. The other way round, the later Yes would get through as well.
  return _answers.First().Where([yes](bool answer) { return answer == yes; }).Map([](bool) {
    return Unit{};
  });
}

void ResetConfirmationPopup::Init(const std::string& desc, const std::string& yes,
                                  bool isConsecutiveClear, int consecutivePrevCount) {
  Init();
  _reset_confirm_description->SetText(desc);
  _reset_yes_btn_text->SetText(yes);
  _yesBtn->GetObject().SetActive(true);
  _noBtn->GetObject().SetActive(true);
  if (isConsecutiveClear) {
    _batteryView->PlayConfirmReset(consecutivePrevCount, false);
  } else {
    _batteryView->Hide();
  }
}

void ResetConsecutivePopup::Init(Callback onConfirm, int prevCount, int nextCount) {
  Init();
  _resetText->SetText(WordService::I()->GetWord("reset_pop_description"));
  _winStreakText->SetText(WordService::I()->GetWord(Const::WinStreakText));
  _countDown = ParameterService::I()->GetParam("reset_popup_delay");
  _upSpeed = ParameterService::I()->GetParam("reset_popup_up_speed");
  _batteryView->Init(prevCount, nextCount);
  StartRoutine(this, CountDown(std::move(onConfirm)));
}

void ResetConsecutivePopup::Show(Callback /*showCB*/) {
  _batteryView->Show();
  _batteryView->PlayConfirmReset();
  QXVibrateManager::I()->PlayVibrate(VibrateType::Heavy);
  QXAudioManager::I()->PlayResetEffectSe();
}

Task<> ResetConsecutivePopup::CountDown(Callback onConfirm) {
  do {
    // Waiting before the first test means that onConfirm runs a frame later at the earliest, even
    // with a delay of zero.
    co_await NextFrame();
    // The speed is read anew each frame, so a change counts at once: a delay of 2 lasts half as
    // long at speed 2 as at speed 1.
    _countDown -= Clock::Delta() * _speed;
  } while (_countDown > 0);
  Hide();
  if (onConfirm) onConfirm();
}

}  // namespace pellow
