// The switch of the automatic solve, in the "InGame" scene. It removes itself as soon as it is
// created, so neither its key nor the menu's entries ever find one.
#pragma once

#include <optional>
#include <stop_token>

#include "foundation/singleton.h"
#include "ingame/in_game_presenter.h"

namespace pellow::DebugMenu {

class InGameDebuger : public QXSingletonBehaviour<InGameDebuger> {
 public:
  void ToggleAutoSolve();

  // Wired by the template.
  Ref<InGamePresenter> _inGame;

 private:
  void OnCreate() override { Remove(); }
  void OnFrame() override;

  std::optional<std::stop_source> _solveCancellationTokenSource;
};

}  // namespace pellow::DebugMenu
