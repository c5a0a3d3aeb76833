// A board as the solver sees it: plain rows of colour numbers. It knows capacity, same-colour
// stacking and continuous moves, and nothing of hidden pieces, plates or the added container.
// A state is a value that never changes once it is built.
#pragma once

#include <cstdint>
#include <optional>
#include <ranges>
#include <string>
#include <vector>

#include "foundation/prelude.h"

namespace pellow::SortPuzzleSolver {

/// One row for each container, its colour numbers from the bottom up and without zeros.
using Rows = std::vector<std::vector<int>>;

struct Step;

class BoardState {
 public:
  /// With `sortBeforeCompare`, the order of the containers plays no part in equality.
  BoardState(int capacity, Rows pieceNumbers, bool sortBeforeCompare);

  const Rows& PieceNumbers() const { return _pieceNumbers; }
  bool SortBeforeCompare() const { return _sortBeforeCompare; }

  bool CanMove(int from, int to) const;
  bool IsClearedContainer(int index) const;
  bool IsGoal() const;

  /// The state after one piece has moved.
  BoardState BuildNextState(int from, int to) const;

  /// One move, which with `continuousMove` goes on for as long as it can.
  Step BuildStep(int from, int to, bool continuousMove) const;

  /// A lazy range of every Step from here, by source and then by target. It refers to this state.
  auto EnumerateNextStates(bool continuousMove) const;

  /// "1,1,\n2,\n" for the rows [1, 1] and [2].
  const std::string& ToString() const;

  /// "1,1\n2" for the same rows in either order.
  const std::string& ToSortedString() const;

  uint32_t GetHashCode() const;

  /// Compares the boards themselves: two of them may well share a hash.
  bool Equals(const BoardState& other) const { return Key() == other.Key(); }
  bool operator==(const BoardState& other) const { return Equals(other); }

 private:
  const std::string& Key() const { return _sortBeforeCompare ? ToSortedString() : ToString(); }

  int _capacity;
  Rows _pieceNumbers;
  bool _sortBeforeCompare;
  mutable std::optional<std::string> _stringValue, _sortedStringValue;
};

/// A move between two containers, and the state that it leads to.
struct Step {
  int from, to;
  BoardState next;
};

inline auto BoardState::EnumerateNextStates(bool continuousMove) const {
  const int count = static_cast<int>(_pieceNumbers.size());
  return std::views::iota(0, count * count) |
         std::views::filter([=, this](int pair) { return CanMove(pair / count, pair % count); }) |
         std::views::transform(
             [=, this](int pair) { return BuildStep(pair / count, pair % count, continuousMove); });
}

}  // namespace pellow::SortPuzzleSolver
