/*
 * Turns chance into input for one running game. Act draws a number and picks a kind of input by
 * weight, or only lets frames pass. The actions look up controls and the puzzle afresh, since the
 * input before may have changed the scene. All chance comes from one generator, so an added draw
 * changes what a seed does from there on.
 */
#include "game/monkey.h"

#include "engine/core/clock.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/ui/control.h"
#include "puzzle/presenter/sort_puzzle_presenter.h"

namespace pellow::test {
namespace {

Vec2 CenterOf(const Control& control) { return control.GetRect().ScreenRect().Center(); }

/// Those that a tap would reach.
std::vector<Control*> Controls() {
  std::vector<Control*> controls = World::Root().FindAllBelow<Control>();
  // The hit may be a part inside the control, so the nearest control at or above it is compared.
  // One that is covered at its centre drops out.
  std::erase_if(controls, [](const Control* control) {
    const Object* hit = control->IsLive() ? Pointer::ElementAt(CenterOf(*control)) : nullptr;
    return !hit || hit->FindAbove<Control>() != control;
  });
  return controls;
}

}  // namespace

void Monkey::Act() {
  // The limits add up: below 30 is 30 in 100, 30 to 54 is 25. From 79 on it waits, up to 19 steps,
  // or up to 199 from 94.
  const int roll = Below(100);
  if (roll < 30) return PressControl();
  if (roll < 55) return TapBolts();
  if (roll < 60) return _game.TapAt(Anywhere());
  if (roll < 67) return Fumble();
  if (roll < 70) return _game.Wheel(Anywhere(), static_cast<float>(Below(9) - 4));
  if (roll < 75) return UseKeyboard();
  if (roll < 79) return LeaveAndReturn();
  _game.Step(Below(roll < 94 ? 20 : 200));
}

/// A little past the edges, where a held mouse can go.
Vec2 Monkey::Anywhere() {
  const glm::ivec2 size = Screen::Size();
  // A width of 800 gives -10 to 809.
  return {Below(size.x + 20) - 10, Below(size.y + 20) - 10};
}

void Monkey::PressControl() {
  const std::vector<Control*> controls = Controls();
  if (controls.empty()) return _game.Step(10);
  const Control& control = *controls[Below(std::ssize(controls))];
  // Name and centre are read before the first tap, which may remove the control. Further taps hit
  // whatever is there by then.
  _pressed.insert(control.GetObject().Name());
  const Vec2 center = CenterOf(control);
  do {
    _game.TapAt(center);
  } while (Below(4) == 0);
}

void Monkey::TapBolts() {
  for (int taps = 1 + Below(6); taps > 0; --taps) {
    // Looked up for each tap, as the one before may have ended the stage.
    const auto* puzzle = World::FindFirst<SortPuzzlePresenter>();
    if (!puzzle || !puzzle->Model()) return PressControl();
    _game.TapBolts({Below(std::ssize(puzzle->Model()->PieceContainers))});
  }
}

/// A drag, or a press of any button during which something else happens.
void Monkey::Fumble() {
  const Vec2 from = Anywhere();
  if (Below(2) == 0) {
    // Drawn before the call, because the order in which arguments are evaluated is not fixed.
    const Vec2 to = Anywhere();
    return _game.Drag(from, to, 1 + Below(12));
  }
  const int button = Below(3);
  _game.Pointer(PointerPhase::Down, from, button);
  // May fumble again with this button still held.
  Act();
  _game.Pointer(PointerPhase::Up, from, button);
}

void Monkey::UseKeyboard() {
  using enum KeyCode;
  constexpr std::array kTexts{"7", "-1", "0", "99999999999", "'; --", "<b>ねじ", "{0}"};
  constexpr std::array kKeys{Escape, Return, Backspace, Space, UpArrow, LeftArrow, Delete};
  switch (Below(3)) {
    case 0: return _game.Type(kTexts[Below(kTexts.size())]);
    case 1: return _game.PressKey(kKeys[Below(kKeys.size())]);
    default: return _game.PressKey(KeyCode{'0' + Below('z' - '0' + 1)});
  }
}

/// Meanwhile hours pass or the clock is put back, and the network and the adverts come and go.
void Monkey::LeaveAndReturn() {
  _game.Host().Post(FocusEvent{false});
  _game.SetPaused(true);
  // From 6 hours back to 29 hours on.
  Clock::SetLocalNow(Clock::LocalNow() + std::chrono::hours(Below(36) - 6));
  _game.clients.device.IsOffline = Below(10) == 0;
  _game.clients.mediation.FailsDisplays = Below(4) == 0;
  _game.Host().Post(FocusEvent{true});
  _game.SetPaused(false);
}

}  // namespace pellow::test
