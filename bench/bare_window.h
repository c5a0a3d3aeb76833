// The bare run that a frame in a window is held against: the bench's own program pellow_bare (in
// bare/), which draws a frozen scene of as many triangles, lighting as large a share of a window of
// the same size, with a plain lit shader of its own. Nothing of it is the game's, so a slower game
// shows in the ratio. Machines differ and are shared, so a frame is measured as a multiple of this,
// in the same run.
#pragma once

#include <sys/types.h>

#include <vector>

#include "engine/core/math.h"

namespace pellow::bench {

/// What the bare window draws.
struct BareScene {
  int triangles = 0;
  float litShare = 0;  ///< Of the window's pixels, from 0 to 1.
};

/// A bare window in a process of its own, which takes turns with the window being measured, so that
/// a busy moment of the machine falls on both.
class BareWindow {
 public:
  explicit BareWindow(glm::ivec2 size);
  ~BareWindow();
  BareWindow(const BareWindow&) = delete;
  BareWindow& operator=(const BareWindow&) = delete;

  /// Draws `frames` frames of `scene` as fast as they go, and gives the milliseconds of each.
  std::vector<double> Frames(BareScene scene, int frames);

 private:
  pid_t _program = 0;
  int _requests = -1, _replies = -1;
};

}  // namespace pellow::bench
