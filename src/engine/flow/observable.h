// A value and a list that tell their subscribers when they change. Both are members of a model.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/flow/stream.h"

namespace engine {

/// As a stream it gives the current value at once, and then every different one.
/// Hand it out by const reference to make it read-only.
template <class T>
class ObservableValue : public Stream<T> {
 public:
  explicit ObservableValue(T value = T{})
      : ObservableValue(std::make_shared<State>(std::move(value))) {}
  ObservableValue(ObservableValue&&) = default;
  ObservableValue& operator=(ObservableValue&&) = default;

  const T& Value() const { return _state->value; }
  void SetValue(T value) {
    if (value == _state->value) return;
    _state->value = value;
    _state->changes.Publish(value);
  }

  /// The changes alone, without the current value.
  Stream<T> Changes() const { return _state->changes; }

 private:
  struct State {
    explicit State(T initial) : value(std::move(initial)) {}
    T value;
    Subject<T> changes;
  };

  explicit ObservableValue(std::shared_ptr<State> state)
      : Stream<T>([weak = std::weak_ptr(state)](const Subscription& subscription, auto sink) {
          const auto observed = weak.lock();
          if (!observed) return;
          const auto shared = std::make_shared<decltype(sink)>(std::move(sink));
          observed->changes.Connect(subscription, [shared](const T& value) { (*shared)(value); });
          Guarded([&] { (*shared)(T(observed->value)); });
        }),
        _state(std::move(state)) {}

  std::shared_ptr<State> _state;
};

/// Reads like a vector; OnChanged() fires after every edit.
template <class T>
class ObservableList {
 public:
  const std::vector<T>& Items() const { return _items; }
  auto begin() const { return _items.begin(); }
  auto end() const { return _items.end(); }
  size_t size() const { return _items.size(); }
  bool empty() const { return _items.empty(); }
  const T& operator[](size_t index) const { return _items.at(index); }
  const T& back() const { return _items.at(_items.size() - 1); }

  void Add(T item) {
    _items.push_back(std::move(item));
    _changed.Publish();
  }

  /// Removes the first item that equals `item`, if there is one.
  void Remove(const T& item) {
    const auto place = std::ranges::find(_items, item);
    if (place == _items.end()) return;
    _items.erase(place);
    _changed.Publish();
  }

  void Assign(std::vector<T> items) {
    _items = std::move(items);
    _changed.Publish();
  }

  Stream<> OnChanged() const { return _changed; }

 private:
  std::vector<T> _items;
  Subject<> _changed;
};

}  // namespace engine
