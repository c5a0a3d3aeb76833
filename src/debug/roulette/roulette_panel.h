// The offer of a coin bonus: a roulette, the button that stops it and the one that declines; and
// the demo that shows it off. Both belong to the "Roulette" scene, and need no service.
#pragma once

#include "debug/roulette/roulette_view.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace pellow::QX::Roulette {

class RoulettePanel : public Component {
 public:
  void Init(int coinCount);
  void SetEvent();
  /// Shows the reward, and returns its multiplier.
  float StopRoulette();
  /// Acts as the close button after `time` seconds.
  void StartAutoClose(float time);

  Stream<> OnClickRouletteRewardBtn() const { return _rewardBtn->OnClick(); }
  Stream<> OnClickCloseBtn() const { return _onClickCloseBtn; }

  // Wired by the template.
  Ref<RouletteView> _roulette;
  Ref<Button> _rewardBtn;
  Ref<Text> _rewardBtnText;
  Ref<Button> _closeBtn;
  Ref<Text> _closeBtnText;

 private:
  int _coinCount = 0;
  Subject<> _onClickCloseBtn;
};

/// It plays once; R begins it again.
class DemoScene : public Component {
 public:
  void ReciveRouletteReward();
  void Close() { _isReciveReward = true; }

  // Wired by the template.
  Ref<RoulettePanel> _roulettePanel;

 private:
  void OnStart() override;
  void OnFrame() override;

  bool _isReciveReward = false;
};

}  // namespace pellow::QX::Roulette
