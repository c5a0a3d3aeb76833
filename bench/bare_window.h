// The bare run that a time in a window is held against: a window of the same size that draws
// nothing but one mesh of as many triangles, on the same engine. Machines differ and are shared,
// so a frame or a launch is measured as a multiple of this, in the same run.
#pragma once

#include <sys/types.h>

#include <vector>

#include "engine/core/math.h"

namespace pellow::bench {

/// A bare window in a process of its own, which takes turns with the window being measured, so that
/// a busy moment of the machine falls on both.
class BareWindow {
 public:
  /// Forks, so it has to be made before this process opens a window or starts a thread.
  explicit BareWindow(glm::ivec2 size);
  ~BareWindow();
  BareWindow(const BareWindow&) = delete;
  BareWindow& operator=(const BareWindow&) = delete;

  /// Draws `frames` frames of `triangles` triangles as fast as they go, and gives the milliseconds
  /// of each.
  std::vector<double> Frames(int triangles, int frames);

 private:
  pid_t _twin = 0;
  int _requests = -1, _replies = -1;
};

/// What `pellow_bench --bare-window` runs: a bare window that fills the screen, until it is closed.
/// It prints "drawn" once its first frame is on the screen.
int RunBareWindow(glm::ivec2 size, int triangles);

}  // namespace pellow::bench
