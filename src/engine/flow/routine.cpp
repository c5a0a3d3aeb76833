/*
 * Keeps started tasks in a list and resumes each one when its wait is over. StartRoutine() runs a
 * task at once up to its first wait, where SuspendRoutine() stores the innermost coroutine and its
 * condition in the state that `current` points to. ResumeAll() tests that condition and continues
 * from there. Stopping only sets a flag; the coroutine is destroyed later, in DropEnded().
 */
#include "engine/flow/routine.h"

#include <algorithm>
#include <vector>

#include "engine/core/errors.h"

namespace engine {

struct Routine::State {
  /// The owner, and then the objects whose member tasks are being awaited.
  std::vector<Owner> guards;
  Task<> task;
  std::coroutine_handle<> waitingTask;
  std::function<bool()> isWaitOver;
  bool executing = false;
  bool stopped = false;

  // One dead guard is enough: a routine whose owner lives still ends when an object whose member
  // task it awaits has gone.
  bool HasEnded() const { return stopped || !std::ranges::all_of(guards, &Owner::IsAlive); }
};

namespace {

std::vector<std::shared_ptr<Routine::State>> routines;
Routine::State* current = nullptr;

Task<> RunToEnd(Task<> task, Routine::State* routine) {
  try {
    co_await task;
  } catch (...) {
    ReportError(std::current_exception());
  }
  routine->stopped = true;
}

void Resume(Routine::State& routine) {
  // A routine may start another one while it runs, so the outer one is put back afterwards.
  Routine::State* const outer = std::exchange(current, &routine);
  routine.executing = true;
  routine.waitingTask.resume();
  routine.executing = false;
  current = outer;
}

}  // namespace

void detail::SuspendRoutine(std::coroutine_handle<> task, std::function<bool()> isOver) {
  current->waitingTask = task;
  current->isWaitOver = std::move(isOver);
}

void detail::PushRoutineGuard(const Owner& guard) { current->guards.push_back(guard); }
void detail::PopRoutineGuard() { current->guards.pop_back(); }

Routine StartRoutine(Owner owner, Task<> task) {
  if (!owner.IsAlive()) return {};
  const auto routine = std::make_shared<Routine::State>();
  routine->guards.push_back(std::move(owner));
  routine->task = RunToEnd(std::move(task), routine.get());
  routine->waitingTask = routine->task.await_suspend(std::noop_coroutine());
  routines.push_back(routine);
  Resume(*routine);
  return Routine(routine);
}

void StopRoutines(const Owner& owner) {
  // The first guard is the owner given at the start; those of awaited member tasks do not count
  // here.
  for (const auto& routine : routines) routine->stopped |= routine->guards.front() == owner;
}

bool Routine::IsRunning() const {
  const auto state = _state.lock();
  return state && !state->HasEnded();
}

void Routine::Stop() {
  if (const auto state = _state.lock()) state->stopped = true;
}

Wait Routine::operator co_await() const {
  return Wait([routine = *this] { return !routine.IsRunning(); });
}

void Routine::ResumeAll() {
  // The count is fixed first, so a routine started during the pass is not tested until the next
  // one.
  for (size_t i = 0, count = routines.size(); i < count; ++i) {
    State& routine = *routines[i];
    if (routine.HasEnded()) continue;
    bool over = false;
    if (!Guarded([&] { over = routine.isWaitOver(); })) routine.stopped = true;
    if (over) Resume(routine);
  }
  DropEnded();
}

void Routine::DropEnded() {
  // Unwinding a task runs destructors that may start routines, so the list is settled first.
  std::vector<std::shared_ptr<State>> ended;
  for (auto& routine : routines) {
    // A coroutine must not be destroyed while it runs, so one that is executing stays for a later
    // call.
    if (routine->HasEnded() && !routine->executing) ended.push_back(std::move(routine));
  }
  std::erase(routines, nullptr);
}

void Routine::StopAll() {
  for (const auto& routine : routines) routine->stopped = true;
  DropEnded();
}

}  // namespace engine
