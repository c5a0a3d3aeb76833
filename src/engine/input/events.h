// What the player does, as the host reports it. Plain values.
#pragma once

#include <string>
#include <variant>

#include "engine/core/math.h"

namespace engine {

/// A key that prints a character has that character's lower-case ASCII code, named here or not.
// clang-format off
enum class KeyCode {
  None = 0, Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = 32,
  Digit0 = '0', Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Colon,
  A = 'a', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Delete = 127, UpArrow, DownArrow, RightArrow, LeftArrow, Home, End,
};
// clang-format on

enum class PointerPhase { Down, Move, Up };

/// The mouse, or the first finger, which counts as button 0. Screen pixels from the bottom left.
struct PointerEvent {
  PointerPhase phase = PointerPhase::Move;
  Vec2 position{0};
  int button = 0;
};

/// In notches; up and right are positive.
struct WheelEvent {
  Vec2 delta{0};
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// Any finger. The first one is also reported as the pointer.
struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};
};

struct KeyEvent {
  KeyCode key = KeyCode::None;
  bool down = true;  ///< A held key repeats as further downs.
};

struct TextEvent {
  std::string text;
};

using InputEvent = std::variant<PointerEvent, WheelEvent, Touch, KeyEvent, TextEvent>;

}  // namespace engine
