// Streams: values that arrive over time, and subscriptions that end with their owner.
//
//   button.OnClick().Throttle(0.5f).Subscribe(this, [this] { Open(); });
//
// A Stream is a light value that describes where the values come from; a Subject is a stream that
// its holder publishes on. Subscribers are called in the order in which they subscribed, and what
// one of them throws does not keep the others from being called. Subscribing, cancelling and
// destroying an owner are all safe from inside a callback.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/errors.h"
#include "engine/core/lifetime.h"

namespace engine {

/// The value of a stream that only says "now".
struct Unit {};

/// A handle on a subscription; dropping it leaves the subscription standing.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(Owner owner) : _state(std::make_shared<State>(std::move(owner))) {}

  bool IsActive() const { return _state && _state->IsActive(); }
  void Cancel() const {
    if (_state) _state->cancelled = true;
  }

  /// A subscription that ends with this one, but can also be cancelled alone.
  Subscription Branch() const {
    Subscription branch(_state->owner);
    branch._state->trunk = _state;
    return branch;
  }

 private:
  struct State {
    Owner owner;
    std::shared_ptr<const State> trunk;
    bool cancelled = false;

    bool IsActive() const { return !cancelled && owner.IsAlive() && (!trunk || trunk->IsActive()); }
  };
  std::shared_ptr<State> _state;
};

namespace detail {
void CallAfterFrames(int frames, const Subscription& subscription, std::function<void()> call);
}

template <class T = Unit>
class Stream {
 public:
  using Sink = std::function<void(const T&)>;
  /// Arranges for the sink to get the values for as long as the subscription is active.
  using Source = std::function<void(const Subscription&, Sink)>;

  explicit Stream(Source source) : _source(std::move(source)) {}

  /// The callback takes the value, or nothing.
  template <class Callback>
  Subscription Subscribe(Owner owner, Callback callback) const {
    const Subscription subscription(std::move(owner));
    if constexpr (std::is_invocable_v<Callback&, const T&>) {
      Connect(subscription, std::move(callback));
    } else {
      Connect(subscription, [callback = std::move(callback)](const T&) mutable { callback(); });
    }
    return subscription;
  }

  void Connect(const Subscription& subscription, Sink sink) const {
    if (subscription.IsActive()) _source(subscription, std::move(sink));
  }

  /// The values that pass `test`. Each subscriber gets its own copy of it, so it may keep state.
  template <class Test>
  Stream Where(Test test) const {
    return Stream([from = *this, test](const Subscription& subscription, Sink sink) {
      from.Connect(subscription, [test = test, sink](const T& value) mutable {
        if (test(value)) sink(value);
      });
    });
  }

  template <class Convert, class Result = std::invoke_result_t<Convert, const T&>>
  Stream<Result> Map(Convert convert) const {
    return Stream<Result>([from = *this, convert](const Subscription& subscription, auto sink) {
      from.Connect(subscription, [convert, sink](const T& value) { sink(convert(value)); });
    });
  }

  Stream Skip(int count) const {
    return Where([count](const T&) mutable { return count == 0 || count-- == 0; });
  }

  /// The first value only.
  Stream First() const {
    return Stream([from = *this](const Subscription& subscription, Sink sink) {
      const Subscription once = subscription.Branch();
      from.Connect(once, [once, sink](const T& value) {
        once.Cancel();
        sink(value);
      });
    });
  }

  /// Drops a value that equals the one before it.
  Stream Distinct() const {
    return Where([last = std::optional<T>()](const T& value) mutable {
      return std::exchange(last, value) != value;
    });
  }

  /// Lets a value pass, then drops those of the next `seconds` of unscaled time.
  Stream Throttle(float seconds) const {
    return Where([seconds, opensAt = 0.0](const T&) mutable {
      if (!Clock::HasReached(Clock::UnscaledTime(), opensAt)) return false;
      opensAt = Clock::UnscaledTime() + seconds;
      return true;
    });
  }

  Stream DelayFrames(int frames) const {
    return Stream([from = *this, frames](const Subscription& subscription, Sink sink) {
      const auto shared = std::make_shared<Sink>(std::move(sink));
      from.Connect(subscription, [=](const T& value) {
        detail::CallAfterFrames(frames, subscription, [shared, value] { (*shared)(value); });
      });
    });
  }

 private:
  Source _source;
};

template <class T = Unit>
class Subject : public Stream<T> {
 public:
  Subject() : Subject(std::make_shared<Audience>()) {}
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;

  /// Whoever subscribes during the call gets the next value, not this one.
  void Publish(const T& value = T{}) const {
    const std::shared_ptr<Audience> audience = _audience;  // A callback may destroy the subject.
    ++audience->publishing;
    for (size_t i = 0, count = audience->members.size(); i < count; ++i) {
      Member& member = *audience->members[i];
      if (member.subscription.IsActive()) Guarded([&] { member.sink(value); });
    }
    --audience->publishing;
    audience->Prune();
  }

  /// Ends every subscription made so far.
  void Close() {
    for (const auto& member : _audience->members) member->subscription = {};
    _audience->Prune();
  }

 private:
  using Sink = typename Stream<T>::Sink;

  struct Member {
    Subscription subscription;
    Sink sink;
  };

  struct Audience {
    std::vector<std::unique_ptr<Member>> members;
    int publishing = 0;

    void Prune() {
      if (publishing > 0) return;
      std::erase_if(members, [](const auto& member) { return !member->subscription.IsActive(); });
    }
  };

  explicit Subject(std::shared_ptr<Audience> audience)
      : Stream<T>([weak = std::weak_ptr(audience)](const Subscription& subscription, Sink sink) {
          const auto joined = weak.lock();
          if (!joined) return;
          joined->Prune();
          joined->members.push_back(std::make_unique<Member>(subscription, std::move(sink)));
        }),
        _audience(std::move(audience)) {}

  std::shared_ptr<Audience> _audience;
};

}  // namespace engine
