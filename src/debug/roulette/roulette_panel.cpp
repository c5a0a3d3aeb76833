/*
 * Shows a coin offer whose reward follows a moving multiplier, and lets the player stop it or
 * decline. The view publishes the multiplier of a newly entered cell, the panel turns it into a
 * coin amount, and the demo subscribes to the panel's two button streams.
 */
#include "debug/roulette/roulette_panel.h"

#include "engine/core/format.h"
#include "engine/core/scenes.h"
#include "engine/flow/timers.h"
#include "engine/input/input.h"

namespace pellow::QX::Roulette {
namespace {

constexpr int kDemoCoins = 10;
constexpr float kAutoCloseSeconds = 2;

}  // namespace

void RoulettePanel::Init(int coinCount) {
  _coinCount = coinCount;
  _closeBtnText->SetText(Format("${0} is enough", coinCount));
  _roulette->Init(std::nullopt);
  SetEvent();
}

void RoulettePanel::SetEvent() {
  _closeBtn->OnClick().Subscribe(this, [this] {
    _rewardBtn->SetInteractable(false);
    _onClickCloseBtn.Publish();
  });
  // With 10 coins, a multiplier of 2.5 shows as +25.
  _roulette->OnUpdateBonusRate().Subscribe(
      this, [this](float rate) { _rewardBtnText->SetText(Format("+{0}", _coinCount * rate)); });
}

float RoulettePanel::StopRoulette() {
  const float rate = _roulette->StopArrow();
  _rewardBtn->SetInteractable(false);
  _rewardBtnText->SetText(Format("{0}", rate * _coinCount));
  _closeBtnText->SetText("Tap to Next Stage");
  return rate;
}

void RoulettePanel::StartAutoClose(float time) {
  // Publishes on the same stream as a click, so subscribers need no separate case for it.
  Timer(time).Subscribe(this, [this] { _onClickCloseBtn.Publish(); });
}

void DemoScene::OnStart() {
  _roulettePanel->Init(kDemoCoins);
  _roulettePanel->OnClickRouletteRewardBtn().Subscribe(this, [this] { ReciveRouletteReward(); });
  _roulettePanel->OnClickCloseBtn().Subscribe(this, [this] { Close(); });
}

void DemoScene::OnFrame() {
  if (Input::WasKeyPressed(KeyCode::R)) Scenes::Load(Scenes::ActiveName());
}

void DemoScene::ReciveRouletteReward() {
  // Close sets the same flag, so neither a second click nor one after closing gets past here.
  if (std::exchange(_isReciveReward, true)) return;
  _roulettePanel->StopRoulette();
  _roulettePanel->StartAutoClose(kAutoCloseSeconds);
}

}  // namespace pellow::QX::Roulette
