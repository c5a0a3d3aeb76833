// The frontier of a search, which owns it: a stack makes the search depth-first, a queue
// breadth-first.
#pragma once

#include <queue>
#include <stack>
#include <utility>

namespace pellow::SortPuzzleSolver {

template <class T>
class IBoardStateCollection {
 public:
  virtual ~IBoardStateCollection() = default;

  virtual void Add(T item) = 0;

  /// Takes the next item out. There must be one.
  virtual T Remove() = 0;
  virtual int Count() const = 0;
};

template <class T>
class BoardStateStack final : public IBoardStateCollection<T> {
 public:
  void Add(T item) override { _stack.push(std::move(item)); }
  T Remove() override {
    T item = std::move(_stack.top());
    _stack.pop();
    return item;
  }
  int Count() const override { return static_cast<int>(_stack.size()); }

 private:
  std::stack<T> _stack;
};

template <class T>
class BoardStateQueue final : public IBoardStateCollection<T> {
 public:
  void Add(T item) override { _queue.push(std::move(item)); }
  T Remove() override {
    T item = std::move(_queue.front());
    _queue.pop();
    return item;
  }
  int Count() const override { return static_cast<int>(_queue.size()); }

 private:
  std::queue<T> _queue;
};

}  // namespace pellow::SortPuzzleSolver
