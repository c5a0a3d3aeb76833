/*
 * Turns key presses into actions of the developer tools, checked once a frame: opening a page,
 * closing the open list, reloading the active scene and changing the time scale. OnStart has to
 * fetch the menu first, since the shortcuts reach the pages and the list area through it.
 */
#include "debug/menu/debug_presenter.h"

#include <algorithm>

#include "engine/core/scenes.h"
#include "engine/input/input.h"

namespace pellow::DebugMenu {
namespace {

constexpr float kSpeedStep = 0.1f;

}  // namespace

void DebugPresenter::OnStart() {
  _menu = GetObject().Get<MainMenu>();
  _menu->Init();
}

void DebugPresenter::OnFrame() {
  for (const KeyCode code : Input::PressedKeys()) OnClickKeyBoard(code);

  const bool closes = Input::WasKeyPressed(KeyCode::Space) || Input::WasKeyPressed(KeyCode::Escape);
  if (closes && IsListOpen()) _menu->Root->Child(0).Destroy();

  if (Input::WasKeyPressed(KeyCode::R)) LeaveFor(Scenes::ActiveName());

  if (Input::WasKeyPressed(KeyCode::UpArrow)) {
    Clock::SetTimeScale(Clock::TimeScale() + kSpeedStep);
  } else if (Input::WasKeyPressed(KeyCode::DownArrow)) {
    // The step is also the floor: from 0.15, a press gives 0.1 and not 0.05, so this key never
    // stops time.
    Clock::SetTimeScale(std::max(Clock::TimeScale() - kSpeedStep, kSpeedStep));
  }
}

void DebugPresenter::OnClickKeyBoard(KeyCode code) {
  if (code < KeyCode::Digit1 || code > KeyCode::Colon || IsListOpen()) return;
  const int page = static_cast<int>(code) - static_cast<int>(KeyCode::Digit1);
  // Digit1 gives index 0; a key beyond the last page does nothing.
  if (page < std::ssize(_menu->Menus)) _menu->Menus[page]->Show();
}

}  // namespace pellow::DebugMenu
