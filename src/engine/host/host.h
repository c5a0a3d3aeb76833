// What the engine needs of the machine it runs on. The window is one host and the headless twin
// the other; whoever makes the App owns its host.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/input/events.h"

namespace engine {

struct PauseEvent {
  bool paused;
};

struct FocusEvent {
  bool focused;
};

struct QuitEvent {};

using HostEvent = std::variant<InputEvent, PauseEvent, FocusEvent, QuitEvent>;

class Host {
 public:
  virtual ~Host() = default;

  /// What has happened since the last call. With `sleep`, it may wait a while for something to.
  virtual std::vector<HostEvent> TakeEvents(bool sleep) = 0;

  /// Waits until the next frame is due, and returns the seconds that it stands for.
  virtual float BeginFrame(int framesPerSecond) = 0;

  /// Shows the world as it is now.
  virtual void Draw() = 0;

  virtual AudioOutput& Audio() = 0;

  virtual void OpenUrl(const std::string& url) = 0;

  /// Shakes what can be shaken; `strength` is from 0 to 1.
  virtual void Rumble(float strength, float seconds) = 0;
};

}  // namespace engine
