// The pages of the developer menu that show the clock and store a manual offset from it.
#pragma once

#include "debug/menu/menu.h"

namespace pellow::DebugMenu {

/// Moves a date unit by unit. Its entries go on showing the clock, not that date.
class ManualTimeMenu : public Menu {
 public:
  void Show() override;
  /// Stores how far `now` is from the clock.
  static void UpdateTime(DateTime now);

 private:
  void OnCreate() override { Title = "時刻設定"; }
};

class Time : public Menu {
 public:
  void Show() override;

  // Wired by the template.
  Ref<ManualTimeMenu> _manualTimeMenu;

 private:
  void OnCreate() override { Title = "時刻設定"; }
};

}  // namespace pellow::DebugMenu
