/*
 * Turns each SDL event into zero or more engine events, appended in the order they arrive.
 * Positions start as window points from the top left and end as screen pixels from the bottom
 * left, using the layout last given to SetLayout. A finger yields a touch, and one finger at a
 * time also acts as the pointer, which is the only state kept between events.
 */
#include "engine/host/event_translator.h"

#include <SDL_events.h>

#include "engine/core/screen.h"

namespace engine {
namespace {

// The keys named here have SDL codes that differ from the engine's.
KeyCode KeyOf(SDL_Keycode key) {
  switch (key) {
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_SEMICOLON: return KeyCode::Colon;  // One key on most keyboards.
    // Up to Delete, 127, SDL's codes are ASCII like the engine's, so 'a' passes through as 97.
    // Higher ones, such as the function keys, become None and are dropped by Translate.
    default: return key <= SDLK_DELETE ? static_cast<KeyCode>(key) : KeyCode::None;
  }
}

// SDL counts the middle button as 2 and the right one as 3, while the engine has right as 1 and
// middle as 2. Further buttons give nothing.
std::optional<int> ButtonOf(int button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return std::nullopt;
  }
}

std::optional<HostEvent> WindowEventOf(int change) {
  switch (change) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: return PauseEvent{true};
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return PauseEvent{false};
    case SDL_WINDOWEVENT_FOCUS_GAINED: return FocusEvent{true};
    case SDL_WINDOWEVENT_FOCUS_LOST: return FocusEvent{false};
    default: return std::nullopt;
  }
}

}  // namespace

void EventTranslator::SetLayout(Vec2 windowSize, Rect screen) {
  _windowSize = windowSize;
  _screen = screen;
}

void EventTranslator::Translate(const SDL_Event& event, std::vector<HostEvent>& events) {
  const auto add = [&](InputEvent input) { events.emplace_back(std::move(input)); };
  switch (event.type) {
    case SDL_QUIT: events.emplace_back(QuitEvent{}); break;
    case SDL_WINDOWEVENT:
      if (const auto change = WindowEventOf(event.window.event)) events.push_back(*change);
      break;
    case SDL_MOUSEMOTION:
      add(PointerEvent{PointerPhase::Move, ToScreen({event.motion.x, event.motion.y})});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (const auto button = ButtonOf(event.button.button)) {
        add(PointerEvent{event.button.state == SDL_PRESSED ? PointerPhase::Down : PointerPhase::Up,
                         ToScreen({event.button.x, event.button.y}), *button});
      }
      break;
    case SDL_MOUSEWHEEL: add(WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}}); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: TranslateFinger(event, events); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Repeats of a held key pass through as further downs; Input sorts them out.
      if (const KeyCode key = KeyOf(event.key.keysym.sym); key != KeyCode::None) {
        add(KeyEvent{key, event.type == SDL_KEYDOWN});
      }
      break;
    case SDL_TEXTINPUT: add(TextEvent{event.text.text}); break;
  }
}

// With the screen at (100, 0), 200 x 400 points large and showing 400 x 800 pixels, the point
// (150, 100) is the fraction (0.25, 0.25), which flips to (0.25, 0.75) and gives (100, 600).
// Nothing is clamped, so a point beside the screen gives a position outside it.
Vec2 EventTranslator::ToScreen(Vec2 windowPoint) const {
  const Vec2 fraction = (windowPoint - _screen.Min()) / _screen.Size();
  return Vec2(fraction.x, 1 - fraction.y) * Screen::Size();
}

void EventTranslator::TranslateFinger(const SDL_Event& event, std::vector<HostEvent>& events) {
  const SDL_TouchFingerEvent& finger = event.tfinger;
  // SDL gives finger positions as fractions of the window, so they are scaled to points first.
  const Vec2 position = ToScreen(Vec2(finger.x, finger.y) * _windowSize);
  const bool began = event.type == SDL_FINGERDOWN, ended = event.type == SDL_FINGERUP;

  const TouchPhase phase = began   ? TouchPhase::Began
                           : ended ? TouchPhase::Ended
                                   : TouchPhase::Moved;
  events.emplace_back(InputEvent(Touch{static_cast<int>(finger.fingerId), phase, position}));

  // Only a finger that comes down while none leads can take the lead. If 7 and then 9 come down
  // and 7 lifts, 9 stays a plain touch until it is put down anew.
  if (began && !_leadingFinger) _leadingFinger = finger.fingerId;
  if (_leadingFinger != finger.fingerId) return;
  events.emplace_back(InputEvent(PointerEvent{began   ? PointerPhase::Down
                                              : ended ? PointerPhase::Up
                                                      : PointerPhase::Move,
                                              position}));
  // Reset only after the Up is added; with no leader, the check above would have returned and left
  // the button held.
  if (ended) _leadingFinger.reset();
}

}  // namespace engine
