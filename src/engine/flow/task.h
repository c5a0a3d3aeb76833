// The one way to wait: a coroutine that reads top to bottom.
//
//   Task<> Door::OpenSoon(float delay) {
//     co_await Until([&] { return _unlocked; });
//     co_await Seconds(delay);
//     co_await Swing();  // another task, a tween or a routine
//   }
//
// A task does nothing until it is awaited or handed to StartRoutine(). It takes its arguments by
// value and is never a capturing lambda, because both would be gone by the time it resumes.
//
// g++ 12 destroys a lambda or a braced aggregate twice when it is written inside a co_await
// expression. There, capture only references and plain numbers; name anything else first.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/lifetime.h"

namespace engine {

namespace detail {

// What a task asks of the routine that it runs in.
void SuspendRoutine(std::coroutine_handle<> task, std::function<bool()> isOver);
void PushRoutineGuard(const Owner& guard);
void PopRoutineGuard();

template <class T>
struct TaskResult {
  std::optional<T> value;
  void return_value(T result) { value = std::move(result); }
  T Take() { return std::move(*value); }
};

template <>
struct TaskResult<void> {
  void return_void() {}
  void Take() {}
};

}  // namespace detail

/// Something to await: a condition that is tested at once, and then once in every frame.
class Wait {
 public:
  explicit Wait(std::function<bool()> isOver) : _isOver(std::move(isOver)) {}

  bool await_ready() const { return _isOver(); }
  void await_suspend(std::coroutine_handle<> task) const { detail::SuspendRoutine(task, _isOver); }
  void await_resume() const {}

 private:
  std::function<bool()> _isOver;
};

template <class Condition>
[[nodiscard]] Wait Until(Condition condition) {
  static_assert(std::is_trivially_copyable_v<Condition>,
                "capture by reference: the locals of a task live as long as it waits");
  return Wait(condition);
}

[[nodiscard]] Wait NextFrame();
/// Game time. Even zero seconds last until the next frame.
[[nodiscard]] Wait Seconds(float seconds);
[[nodiscard]] Wait UnscaledSeconds(float seconds);
[[nodiscard]] Wait Forever();

/// A coroutine and the ownership of it. What it throws is thrown at whoever awaits it.
///
/// A task that is a member function of a component, or of any other Lifetime, never resumes once
/// that has gone: the routine that awaits it ends instead.
template <class T = void>
class [[nodiscard]] Task {
 public:
  struct promise_type : detail::TaskResult<T> {
    promise_type() = default;
    template <
        class Self, class... Arguments,
        class = std::enable_if_t<std::is_convertible_v<std::add_pointer_t<Self>, const Lifetime*>>>
    promise_type(Self& self, Arguments&...) : guard(Owner(self)) {}

    struct ResumeCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> task) noexcept {
        return task.promise().caller;
      }
    };

    Task get_return_object() { return Task(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ResumeCaller final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }

    std::optional<Owner> guard;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
  };

  Task() = default;
  Task(Task&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
  Task& operator=(Task other) noexcept {
    std::swap(_handle, other._handle);
    return *this;
  }
  ~Task() {
    if (_handle) _handle.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
    promise_type& promise = _handle.promise();
    promise.caller = caller;
    if (promise.guard) detail::PushRoutineGuard(*promise.guard);
    return _handle;
  }
  T await_resume() {
    promise_type& promise = _handle.promise();
    if (promise.guard) detail::PopRoutineGuard();
    if (promise.error) std::rethrow_exception(promise.error);
    return promise.Take();
  }

 private:
  using Handle = std::coroutine_handle<promise_type>;
  explicit Task(Handle handle) : _handle(handle) {}

  Handle _handle;
};

}  // namespace engine
