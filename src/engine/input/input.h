// The state of pointer, fingers and keys in this frame. Process-wide; the App feeds it.
#pragma once

#include <span>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/input/events.h"

namespace engine::Input {

Vec2 PointerPosition();

/// A press that begins and ends within one frame is held, down and up in that frame.
bool IsButtonHeld(int button);
bool WasButtonPressed(int button);
bool WasButtonReleased(int button);

/// All keys read as untouched while the keyboard is captured.
bool IsKeyHeld(KeyCode key);
bool WasKeyPressed(KeyCode key);
bool WasKeyReleased(KeyCode key);
/// The keys that went down in this frame, in the order of their codes.
std::vector<KeyCode> PressedKeys();

std::span<const Touch> Touches();

/// This frame's events in order, captured or not, for the interface to deliver.
std::span<const InputEvent> Events();

/// Keeps the keyboard for `owner`, say a text field, until it is released or the owner goes.
void CaptureKeyboard(Owner owner);
void ReleaseKeyboard(const Owner& owner);

// For the App.
void Enqueue(InputEvent event);
/// Takes the waiting events up to the first release of the pointer. The rest wait for the next
/// frame, so that quick taps are never merged, however slow the frames are.
void BeginFrame();

}  // namespace engine::Input
