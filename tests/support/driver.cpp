/*
 * Turns what a person does into events posted to the headless host, each followed by a frame in
 * which the application takes them. Time is counted in frames, 60 to a second of game time, so to
 * wait is to step. Errors gathered through the sink become test failures when the driver ends.
 */
#include "support/driver.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/errors.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/io/files.h"

namespace pellow::test {
namespace {

// Rounds to the nearest frame: 0.5 seconds are 30 frames, 0.008 are none.
int FramesIn(float seconds) { return static_cast<int>(std::lround(seconds * 60)); }

}  // namespace

Driver::Driver(const DriverOptions& options)
    : _app(_host, {.version = PELLOW_VERSION,
                   .dataDir = options.dataDir.empty() ? _tempDir.Path() : options.dataDir,
                   .packageDir = ExecutableDir() / "package"}) {
  using namespace std::chrono;
  SetErrorSink([this](std::string_view message) { _errors.messages.emplace_back(message); });
  Screen::SetSize(options.screen);
  Random::Seed(options.seed);
  Clock::SetLocalNow(local_days(2026y / March / 14) + 12h);
}

Driver::Errors::~Errors() {
  // Unhooked first, as the sink writes into `messages`, which ends here.
  SetErrorSink(nullptr);
  for (const std::string& message : messages) ADD_FAILURE() << "unexpected error: " << message;
}

void Driver::Step(int frames) {
  for (int i = 0; i < frames; ++i) _app.Step();
}

void Driver::StepSeconds(float seconds) { Step(FramesIn(seconds)); }

void Driver::StepUntil(const std::function<bool()>& condition, float limitSeconds) {
  // Tested before each frame, so a condition that already holds costs none; a limit of 1 second
  // allows 60 frames and 61 tests.
  for (int frames = FramesIn(limitSeconds); !condition(); --frames) {
    if (frames == 0) throw std::runtime_error("what the test waits for did not happen");
    Step();
  }
}

void Driver::Pointer(PointerPhase phase, Vec2 position, int button) {
  _host.Post(PointerEvent{phase, position, button});
  Step();
}

void Driver::TapAt(Vec2 position) {
  Pointer(PointerPhase::Down, position);
  Pointer(PointerPhase::Up, position);
}

void Driver::Drag(Vec2 from, Vec2 to, int frames) {
  Pointer(PointerPhase::Down, from);
  for (int i = 1; i <= frames; ++i) {
    // Counting from 1 puts the last move on `to` itself, so the release adds no movement.
    Pointer(PointerPhase::Move, Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
  }
  Pointer(PointerPhase::Up, to);
}

void Driver::Wheel(Vec2 position, float notches) {
  // A wheel event carries no position, so a move goes ahead of it in the same frame.
  _host.Post(PointerEvent{PointerPhase::Move, position});
  _host.Post(WheelEvent{{0, notches}});
  Step();
}

void Driver::Type(std::string text) {
  _host.Post(TextEvent{std::move(text)});
  Step();
}

void Driver::PressKey(KeyCode key) {
  for (const bool down : {true, false}) {
    _host.Post(KeyEvent{key, down});
    Step();
  }
}

void Driver::SetPaused(bool paused) {
  _host.Post(PauseEvent{paused});
  Step();
}

Object& Driver::Spawn(std::string name) { return World::SceneRoot().AddChild(std::move(name)); }

}  // namespace pellow::test
