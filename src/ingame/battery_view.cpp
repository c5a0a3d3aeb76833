/*
 * Chooses the animator state, the count texts and the thunder effect for each moment of a streak.
 * Init() stores the counts; PlayIdleCutIn() and the reset without arguments use the stored current
 * count, so they show 0 unless Init() came first. The other Play methods write their arguments
 * without storing them.
 */
#include "ingame/battery_view.h"

#include "foundation/animator_ext.h"

namespace pellow::QX::WinStreak {

void BaseWinStreakView::SetBestLabel(bool isActive) {
  if (_bestLabel) _bestLabel->SetActive(isActive);
}

void BaseWinStreakView::SetTitle(bool isActive) {
  if (_title) _title->SetActive(isActive);
}

void BaseWinStreakView::SetCounts(int prevCount, int currentCount) {
  _prevCount->SetText(std::to_string(prevCount));
  _currentCount->SetText(std::to_string(currentCount));
}

void BatteryView::Init(int prevCount, int nextCount) {
  _prevCountValue = prevCount;
  _currentCountValue = nextCount;
  SetCounts(prevCount, nextCount);
}

void BatteryView::PlayIdle(int count, bool isBest) {
  _currentCount->SetText(std::to_string(count));
  _anim->Play(count < 1 ? IdleZeroHash : IdleHash);
  _thunderEffect->SetActive(count > 0);
  SetBestLabel(isBest);
}

void BatteryView::PlayIdleCutIn() {
  Show();
  PlayIdle(_currentCountValue, false);
}

void BatteryView::PlayUp(int prevCount, int nextCount, bool /*isBest*/) {
  SetCounts(prevCount, nextCount);
  // The thunder effect is switched on by the callback handed to Play, not directly here.
  AnimatorExt::Play(*_anim, prevCount > 0 ? "Up" : "UpFromZero",
                    BindTo(this, [this] { _thunderEffect->SetActive(true); }));
  SetBestLabel(false);
}

void BatteryView::PlayConfirmReset(int count, bool /*isBest*/) {
  // A reset shows 0 in the previous count's text and `count` in the current one's.
  SetCounts(0, count);
  _anim->Play(ConfirmResetHash);
  _thunderEffect->SetActive(false);
  SetBestLabel(false);
}

}  // namespace pellow::QX::WinStreak
