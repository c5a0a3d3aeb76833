// An X server of one's own, with eyes and a hand. It has no window manager, so a window of the
// screen's size covers it exactly, and points are the engine's: pixels from the bottom left.
#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "real/process.h"

namespace pellow::test {

class Desktop {
 public:
  explicit Desktop(glm::ivec2 size);
  ~Desktop();

  glm::ivec2 Size() const { return _size; }
  /// "DISPLAY=:n"
  std::string Variable() const { return "DISPLAY=" + _name; }

  /// Every pixel as 0xRRGGBB, from the top left.
  std::vector<uint32_t> Picture() const;
  /// Red, green and blue, from 0 to 255.
  glm::ivec3 ColorAt(engine::Vec2 point) const;
  /// Clicks on each in turn, through xdotool.
  void Click(const std::vector<engine::Vec2>& points) const;

  // What a window manager would do to every window.
  void CloseWindows() const;
  void SetMinimized(bool minimized) const;

 private:
  struct Connection;

  glm::ivec2 FromTopLeft(engine::Vec2 point) const;

  glm::ivec2 _size;
  Process _server;
  std::string _name;
  std::unique_ptr<Connection> _connection;
};

}  // namespace pellow::test
