/*
 * Collects events as they are enqueued and turns them into per-frame state when BeginFrame runs.
 * Held buttons, held keys and touches carry over between frames, while presses, releases and the
 * event list are rebuilt each time. The queries read this shared state, and those for keys also
 * depend on who has captured the keyboard.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <deque>
#include <set>

namespace engine::Input {
namespace {

template <class Id>
struct Switches {
  std::set<Id> held, pressed, released;

  void Set(Id id, bool down) {
    // The insertion fails for a key already held, so its repeats do not count as new presses.
    if (down && held.insert(id).second) pressed.insert(id);
    // A release without a known press is ignored.
    if (!down && held.erase(id) > 0) released.insert(id);
  }
  // After a down and an up in one frame the id has left `held`, but `pressed` still reports it for
  // that frame.
  bool IsHeld(Id id) const { return held.contains(id) || pressed.contains(id); }
  void BeginFrame() {
    pressed.clear();
    released.clear();
  }
};

struct {
  std::deque<InputEvent> waiting;
  std::vector<InputEvent> events;
  Vec2 pointer{0};
  Switches<int> buttons;
  Switches<KeyCode> keys;
  std::vector<Touch> touches;
  Owner keyboardOwner;
  bool capturedThisFrame = false;
} state;

/// The key that ends a capture, such as Escape, still belongs to it.
bool KeysAreFree() { return !state.capturedThisFrame && !state.keyboardOwner.IsAlive(); }

// A lifted finger stays listed for the frame in which it ended and goes at the start of the next.
// The others count as stationary until an event says otherwise.
void AgeTouches() {
  std::erase_if(state.touches, [](const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
  });
  for (Touch& touch : state.touches) touch.phase = TouchPhase::Stationary;
}

void Track(const Touch& touch) {
  const auto known = std::ranges::find(state.touches, touch.fingerId, &Touch::fingerId);
  if (known == state.touches.end()) return state.touches.push_back(touch);
  known->position = touch.position;
  // A finger that lands and moves in one frame stays Began, at its newest position, so that its
  // start is not lost. An end does replace Began.
  if (known->phase != TouchPhase::Began || touch.phase != TouchPhase::Moved) {
    known->phase = touch.phase;
  }
}

}  // namespace

Vec2 PointerPosition() { return state.pointer; }

bool IsButtonHeld(int button) { return state.buttons.IsHeld(button); }
bool WasButtonPressed(int button) { return state.buttons.pressed.contains(button); }
bool WasButtonReleased(int button) { return state.buttons.released.contains(button); }

bool IsKeyHeld(KeyCode key) { return KeysAreFree() && state.keys.IsHeld(key); }
bool WasKeyPressed(KeyCode key) { return KeysAreFree() && state.keys.pressed.contains(key); }
bool WasKeyReleased(KeyCode key) { return KeysAreFree() && state.keys.released.contains(key); }

std::vector<KeyCode> PressedKeys() {
  if (!KeysAreFree()) return {};
  return {state.keys.pressed.begin(), state.keys.pressed.end()};
}

// Both views point into the shared state, so they should not be kept past the next BeginFrame.
std::span<const Touch> Touches() { return state.touches; }
std::span<const InputEvent> Events() { return state.events; }

void CaptureKeyboard(Owner owner) { state.keyboardOwner = std::move(owner); }

void ReleaseKeyboard(const Owner& owner) {
  // A late release by a former owner does not take the keyboard from the present one.
  if (state.keyboardOwner == owner) state.keyboardOwner = {};
}

void Enqueue(InputEvent event) { state.waiting.push_back(std::move(event)); }

void BeginFrame() {
  state.events.clear();
  state.buttons.BeginFrame();
  state.keys.BeginFrame();
  // Sampled once per frame: a capture made later blocks the keys at once, but a release frees them
  // only from the next frame. Keys are tracked meanwhile, so one still down then reads as held.
  state.capturedThisFrame = state.keyboardOwner.IsAlive();
  AgeTouches();

  while (!state.waiting.empty()) {
    const InputEvent& event = state.events.emplace_back(std::move(state.waiting.front()));
    state.waiting.pop_front();

    if (const auto* key = std::get_if<KeyEvent>(&event)) state.keys.Set(key->key, key->down);
    if (const auto* touch = std::get_if<Touch>(&event)) Track(*touch);
    if (const auto* pointer = std::get_if<PointerEvent>(&event)) {
      state.pointer = pointer->position;
      if (pointer->phase == PointerPhase::Move) continue;
      state.buttons.Set(pointer->button, pointer->phase == PointerPhase::Down);
      // With down, up, down, up waiting, this frame takes the first pair and the next frame the
      // second. The release of any button ends the intake.
      if (pointer->phase == PointerPhase::Up) break;
    }
  }
}

}  // namespace engine::Input
