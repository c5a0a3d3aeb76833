// Runs the application on the headless host, and plays the part of the person in front of it.
//
// A driver has a fresh data folder, seeded random numbers and a wall clock of its own. An error
// that reaches the engine's sink fails the test, unless the test takes it with TakeErrors().
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/host/app.h"
#include "engine/host/headless_host.h"
#include "foundation/prelude.h"
#include "support/temp_dir.h"

namespace pellow::test {

struct DriverOptions {
  glm::ivec2 screen{540, 960};
  uint64_t seed = 1;
  std::filesystem::path dataDir;  ///< Empty for a fresh one.
};

class Driver {
 public:
  explicit Driver(const DriverOptions& options = {});

  void Step(int frames = 1);
  void StepSeconds(float seconds);
  /// Throws, which fails the test, when `condition` does not hold within so much game time.
  void StepUntil(const std::function<bool()>& condition, float limitSeconds = 30);

  /// Each takes one frame; a tap and a key press take two.
  void Pointer(PointerPhase phase, Vec2 position, int button = 0);
  void TapAt(Vec2 position);
  void PressKey(KeyCode key);
  void SetPaused(bool paused);

  // By name. A name may be a path, "Settings/Close", whose steps need not be direct children.
  // Of several visible objects of one name, the front-most is meant.

  /// Also finds what is not visible. Throws when there is no such object.
  Object& Find(std::string_view name);
  /// Whether it is active, and neither faded out, scaled to nothing nor off the screen.
  bool IsVisible(std::string_view name);
  /// The first active text on or below it, without its tags.
  std::string TextOf(std::string_view name);
  /// On the screen.
  Vec2 CenterOf(std::string_view name);
  /// Whether a tap on its centre would reach it.
  bool CanPress(std::string_view name);
  /// Taps its centre. Throws when it is not visible, or something else would take the tap.
  void Press(std::string_view name);

  /// Presses, moves in so many frames, and releases.
  void Drag(Vec2 from, Vec2 to, int frames = 10);
  /// Up is positive.
  void Wheel(Vec2 position, float notches);
  void Type(std::string text);

  /// A new object in the scene.
  Object& Spawn(std::string name = "Object");

  std::vector<std::string> TakeErrors() { return std::exchange(_errors.messages, {}); }

  HeadlessHost& Host() { return _host; }
  const std::filesystem::path& DataDir() const { return _app.DataDir(); }

 private:
  /// The errors of the application's own end count too, so they are checked after it.
  struct Errors {
    std::vector<std::string> messages;
    ~Errors();
  };

  TempDir _tempDir;
  Errors _errors;
  HeadlessHost _host;
  App _app;
};

}  // namespace pellow::test
