// The title screen between stages: the way into the next level, the settings and the skins.
// The "Home" scene owns it.
#pragma once

#include "engine/ui/button.h"
#include "ingame/battery_view.h"

namespace pellow {

class HomeIconView : public Component {
 public:
  /// The icon is the same for every skin.
  void Setup(int /*skinId*/) {}
};

class HomeLogoView : public Component {
 public:
  /// Called by an event of the title animation.
  void PlayLogoSound();
};

class HomeSceneRootView : public Component {
 public:
  /// Set by the loading scene, and used up by the next Setup().
  static inline bool IsTitleAnimation = false;

  void Setup();
  void ShowConsecutiveClearCount();

  // Wired by the template; the second start button and its label may be absent.
  Ref<Animator> _titleAnimation;
  Ref<Button> _startButton, _startButtonAdv;
  Ref<Text> _level, _levelAdv;
  Ref<Button> _setting;
  Ref<Button> _skinButton;
  Ref<HomeIconView> _iconView;
  Ref<BatteryView> _batteryView;

 private:
  void LoadOnClick(Button* button, const char* scene);
  void OpenSettings();
};

}  // namespace pellow
