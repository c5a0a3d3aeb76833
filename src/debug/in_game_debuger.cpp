/*
 * Lets the S key start the automatic solve or ask it to stop, with the held stop source as the
 * on/off state.
 */
#include "debug/in_game_debuger.h"

#include "engine/input/input.h"

namespace pellow::DebugMenu {

void InGameDebuger::OnFrame() {
  if (Input::WasKeyPressed(KeyCode::S)) ToggleAutoSolve();
}

void InGameDebuger::ToggleAutoSolve() {
  constexpr float kTouchInterval = 0.05f;
  auto& source = _solveCancellationTokenSource;
  if (source) {
    // The reset drops only this handle; the solve's token keeps the stop state alive.
    source->request_stop();
    source.reset();
  } else {
    StartRoutine(this, _inGame->Debug_AutoSolve(kTouchInterval, source.emplace().get_token()));
  }
}

}  // namespace pellow::DebugMenu
