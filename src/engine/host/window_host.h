// The host with a real window, which behaves like a phone: minimising pauses, restoring resumes,
// and resizing keeps the picture's proportions. main() owns it, and it outlives the App.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/host/host.h"
#include "engine/render/draw_list.h"

namespace engine {

class WindowHost : public Host {
 public:
  /// Without a size it is 540 x 960, or as much of that as the display has room for.
  /// Throws StartError when there is no display or no OpenGL ES 3.0.
  explicit WindowHost(const std::string& title, std::optional<glm::ivec2> size = std::nullopt);
  ~WindowHost() override;

  /// Shows a message, in lines that fit the display, and waits until it is dismissed. SIGTERM and
  /// SIGINT end it and the game at once. It does nothing without a display, or on one that has
  /// neither the core X fonts nor zenity to draw it with.
  static void ShowErrorBox(const std::string& title, const std::string& message);

  /// From an RGBA texture.
  void SetIcon(const Texture& icon);

  /// What the latest frame took.
  DrawStats LastFrame() const { return _lastFrame; }

  std::vector<HostEvent> TakeEvents(bool sleep) override;
  float BeginFrame(int framesPerSecond) override;
  void Draw() override;
  AudioOutput& Audio() override;
  void OpenUrl(const std::string& url) override;
  void Rumble(float strength, float seconds) override;

 private:
  using TimePoint = std::chrono::steady_clock::time_point;
  struct Devices;

  /// Makes the screen the largest part of the window that has its proportions.
  void FitScreen();

  std::unique_ptr<Devices> _devices;
  Vec2 _proportions;
  glm::ivec2 _screenOrigin{0};  ///< In the window's pixels, from the bottom left.
  std::optional<TimePoint> _frameBegan;
  TimePoint _frameDue;
  DrawStats _lastFrame;
};

}  // namespace engine
