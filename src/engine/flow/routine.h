// A routine is a task that has been started on an owner. The engine keeps it, resumes it once in
// a frame when its wait is over, and ends it with its owner.
#pragma once

#include <memory>

#include "engine/core/lifetime.h"
#include "engine/flow/task.h"

namespace engine {

/// A handle on a routine; dropping it leaves the routine running.
class Routine {
 public:
  struct State;

  Routine() = default;
  explicit Routine(std::weak_ptr<State> state) : _state(std::move(state)) {}

  bool IsRunning() const;
  /// A routine that stops itself runs on to its next wait.
  void Stop();

  /// Waits until the routine has ended, in whatever way.
  Wait operator co_await() const;

  // For the App.
  static void ResumeAll();
  static void DropEnded();
  static void StopAll();

 private:
  std::weak_ptr<State> _state;
};

/// Runs `task` up to its first wait now, and the rest in the frames to come.
Routine StartRoutine(Owner owner, Task<> task);

/// Stops every routine that was started on `owner`.
void StopRoutines(const Owner& owner);

}  // namespace engine
