// A replaceable list of callbacks, owned by whoever calls it.
#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <vector>

namespace engine {

/// Assigning replaces the callbacks, += adds one behind them, and calling an empty action does
/// nothing. A callback that throws keeps the later ones from running.
///
/// An action knows no owners: a callback that touches something shorter-lived than the action goes
/// through BindTo(), or subscribes to a Stream instead.
template <class... Arguments>
class Action {
 public:
  using Callback = std::function<void(Arguments...)>;

  Action() = default;
  Action(std::nullptr_t) {}
  template <class Callable, class = std::enable_if_t<std::is_invocable_v<Callable&, Arguments...>>>
  Action(Callable callback) {
    *this += std::move(callback);
  }

  Action& operator+=(Callback callback) {
    if (callback) _callbacks.push_back(std::move(callback));
    return *this;
  }

  explicit operator bool() const { return !_callbacks.empty(); }

  void operator()(Arguments... arguments) const {
    // A copy, because a callback may replace the action or destroy its holder.
    for (const Callback& callback : std::vector(_callbacks)) callback(arguments...);
  }

 private:
  std::vector<Callback> _callbacks;
};

}  // namespace engine
