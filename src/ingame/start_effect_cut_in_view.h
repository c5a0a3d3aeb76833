// The banner that sweeps over the board when a stage starts. The in-game scene owns it.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/stack_layout.h"
#include "ingame/battery_view.h"

namespace pellow {

class StartEffectCutInView : public Component {
 public:
  /// Hides the banner, and has the battery remember the counts.
  void Setup(int prevCount, int nextCount);
  void SetBarColor(Color color) { _bar->SetColor(color); }
  void SetRandomBarColor();
  /// Activating the banner plays its animator's entry state; the caller deactivates it again.
  void PlayStartEffect(std::string text, bool isShowClearCountAtCutIn);

  // Wired by the template.
  Ref<Animator> _animator;
  Ref<Image> _bar;
  std::vector<Color> _randomBarColors;
  Ref<Text> _stageNumText;
  Ref<StackLayout> _layoutGroup;
  Ref<BatteryView> _batteryView;
};

}  // namespace pellow
