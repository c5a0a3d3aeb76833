// The pages of the developer menu that work on the running stage and on the player's profile.
#pragma once

#include "debug/menu/menu.h"

namespace pellow::DebugMenu {

class InGame : public Menu {
 public:
  void Show() override;

  static void SetClear();
  void ToggleAutoSolve();
  /// Each asks for the stages 1 to `last`, which moves the random draws on, and shows nothing.
  void PrintNormalStageInfo(int last);
  void PrintSpecialStageInfo(int last);

 private:
  void OnCreate() override { Title = "インゲーム"; }
};

class Player : public Menu {
 public:
  void Show() override;

  static void ClearStage() { InGame::SetClear(); }
  void ToggleAutoSolve();

  // Each of these ends by loading "InGame".
  static void GoToStage(int val);
  static void GoToSpecialStage(int val);
  static void ChangeSkin(int val);
  static void UnlockAllSkins(bool isAcquired);
  /// Leaves the default nut skin alone in the collection.
  static void LockAllSkins();

  /// Wipes the player tables and starts the game again.
  void ResetAll();

 private:
  void OnCreate() override { Title = "プレイヤー情報"; }
};

}  // namespace pellow::DebugMenu
