// The states that one run of the solver has seen, packed so that millions of them fit. The run
// owns it.
//
// Each distinct pile of pieces is stored once, as its top piece on a lower pile. A state is then
// one pile number for each container, and a move changes two of these numbers.
#pragma once

#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include "puzzle/solver/board_state.h"
#include "puzzle/solver/board_state_collection.h"

namespace pellow::SortPuzzleSolver {

class SearchSpace {
 public:
  /// States are numbered in the order of their discovery.
  using StateId = uint32_t;
  static constexpr StateId kInitialState = 0;

  SearchSpace(int capacity, const BoardState& initialState, bool continuousMove);

  bool IsGoal(StateId state) const;

  /// Adds the successors not seen before, in the order of BoardState::EnumerateNextStates().
  void Expand(StateId state, IBoardStateCollection<StateId>& frontier);

  /// The sources and targets of the moves by which `state` was first reached.
  std::vector<std::pair<int, int>> PathTo(StateId state) const;

 private:
  using PileId = uint32_t;
  static constexpr PileId kEmptyPile = 0;
  static constexpr StateId kNoState = UINT32_MAX;

  struct Pile {
    int top = 0, height = 0;
    bool isOneColor = true;
    PileId below = kEmptyPile;
    // The piles that are one piece higher, as a linked list.
    PileId firstAbove = kEmptyPile, nextSibling = kEmptyPile;
  };

  struct Origin {
    StateId parent;
    uint16_t from, to;
  };

  struct Slot {
    uint32_t hash = 0;
    StateId state = kNoState;
  };

  PileId Push(PileId below, int piece);
  bool IsCleared(PileId pile) const;
  bool CanMove(PileId source, PileId target) const;

  /// Records `_candidate` and returns true, unless an equal state is known.
  bool Visit(Origin origin);
  uint32_t HashCandidate() const;
  bool EqualsCandidate(StateId state) const;
  void GrowSlots();

  int _capacity;
  bool _sortBeforeCompare, _continuousMove;
  std::vector<Pile> _piles;
  std::vector<PileId> _candidate;

  // Deques, because a vector holds its contents twice while it grows.
  std::deque<PileId> _states;
  std::deque<Origin> _origins;

  /// The visited set: open addressing, a power of two in size.
  std::vector<Slot> _slots;
};

}  // namespace pellow::SortPuzzleSolver
