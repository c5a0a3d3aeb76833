/*
 * Numbers the states of a search, remembers how each was reached and filters out repeats.
 * `_candidate` is the working state: the constructor and Expand fill it, and Visit looks it up
 * and, if it is new, appends it to `_states` and its move to `_origins`. State n therefore starts
 * at n times the container count in `_states`. Push gives equal piles the same number, so states
 * can be compared by their numbers alone.
 */
#include "puzzle/solver/search_space.h"

#include <algorithm>

namespace pellow::SortPuzzleSolver {
namespace {

// Must be a power of two, because Visit and GrowSlots use the size minus one as a bit mask.
constexpr size_t kInitialSlots = 256;

// Mixes a pile number before it is summed. Without this, the states 1,4 and 2,3 would both add up
// to 5 and collide.
uint64_t Scatter(uint64_t value) {
  value *= 0x9E3779B97F4A7C15;
  return (value ^ value >> 32) * 0xD6E8FEB86659FD93;
}

}  // namespace

SearchSpace::SearchSpace(int capacity, const BoardState& initialState, bool continuousMove)
    : _capacity(capacity),
      _sortBeforeCompare(initialState.SortBeforeCompare()),
      _continuousMove(continuousMove),
      _piles(1),
      _slots(kInitialSlots) {
  for (const auto& row : initialState.PieceNumbers()) {
    PileId pile = kEmptyPile;
    for (const int piece : row) pile = Push(pile, piece);
    _candidate.push_back(pile);
  }
  // The first state recorded gets number 0, which is kInitialState. PathTo stops there and never
  // follows its parent.
  Visit({.parent = kNoState});
}

bool SearchSpace::IsGoal(StateId state) const {
  const auto first = _states.begin() + state * _candidate.size();
  return std::all_of(first, first + _candidate.size(),
                     [this](PileId pile) { return pile == kEmptyPile || IsCleared(pile); });
}

void SearchSpace::Expand(StateId state, IBoardStateCollection<StateId>& frontier) {
  const size_t count = _candidate.size();
  // Works on a copy, since Visit appends to `_states` during the loops.
  std::copy_n(_states.begin() + state * count, count, _candidate.begin());

  for (uint16_t from = 0; from < count; ++from) {
    const PileId source = _candidate[from];
    if (source == kEmptyPile || IsCleared(source)) continue;
    for (uint16_t to = 0; to < count; ++to) {
      const PileId target = _candidate[to];
      if (to == from || !CanMove(source, target)) continue;
      // With capacity 4, a continuous move from 3,3 to 3,3,3 shifts one piece and stops, as the
      // target is then full.
      do {
        _candidate[to] = Push(_candidate[to], _piles[_candidate[from]].top);
        _candidate[from] = _piles[_candidate[from]].below;
      } while (_continuousMove && CanMove(_candidate[from], _candidate[to]));
      if (Visit({state, from, to})) frontier.Add(static_cast<StateId>(_origins.size() - 1));
      // Undoes the move, so that the next target is tried from the same state.
      _candidate[from] = source;
      _candidate[to] = target;
    }
  }
}

std::vector<std::pair<int, int>> SearchSpace::PathTo(StateId state) const {
  std::vector<std::pair<int, int>> path;
  for (; state != kInitialState; state = _origins[state].parent) {
    path.emplace_back(_origins[state].from, _origins[state].to);
  }
  std::ranges::reverse(path);
  return path;
}

SearchSpace::PileId SearchSpace::Push(PileId below, int piece) {
  // A copy and not a reference, because push_back may move the contents of `_piles`.
  const Pile base = _piles[below];
  for (PileId pile = base.firstAbove; pile != kEmptyPile; pile = _piles[pile].nextSibling) {
    if (_piles[pile].top == piece) return pile;
  }
  // Once a second colour is in, every pile built on top is mixed as well: 1 is one colour, 1,2 is
  // not, and neither is 1,2,2.
  _piles.push_back({.top = piece,
                    .height = base.height + 1,
                    .isOneColor = below == kEmptyPile || (base.isOneColor && base.top == piece),
                    .below = below,
                    .nextSibling = base.firstAbove});
  // The new pile becomes the head of the list of piles above `below`, where the next Push finds
  // it.
  return _piles[below].firstAbove = static_cast<PileId>(_piles.size() - 1);
}

bool SearchSpace::IsCleared(PileId pile) const {
  return _piles[pile].height >= _capacity && _piles[pile].isOneColor;
}

bool SearchSpace::CanMove(PileId source, PileId target) const {
  if (source == kEmptyPile) return false;
  return target == kEmptyPile ||
         (_piles[target].top == _piles[source].top && _piles[target].height < _capacity);
}

bool SearchSpace::Visit(Origin origin) {
  const uint32_t hash = HashCandidate();
  const size_t mask = _slots.size() - 1;
  size_t index = hash & mask;
  for (; _slots[index].state != kNoState; index = (index + 1) & mask) {
    // The stored hash is compared first, so the piles are read only when a match is likely.
    if (_slots[index].hash == hash && EqualsCandidate(_slots[index].state)) return false;
  }
  _slots[index] = {hash, static_cast<StateId>(_origins.size())};
  _origins.push_back(origin);
  _states.insert(_states.end(), _candidate.begin(), _candidate.end());
  // Keeps a quarter of the slots free, so that probing always meets an empty one. With 256 slots,
  // the 193rd state doubles the table.
  if (_origins.size() > _slots.size() / 4 * 3) GrowSlots();
  return true;
}

// A sum does not depend on the order of its terms, which saves sorting the containers.
uint32_t SearchSpace::HashCandidate() const {
  uint64_t sum = 0;
  for (uint64_t index = 0; index < _candidate.size(); ++index) {
    // When order matters, the container index goes into the upper half, so piles 5,7 and 7,5 are
    // hashed differently.
    sum += Scatter(_sortBeforeCompare ? _candidate[index] : _candidate[index] | index << 32);
  }
  return static_cast<uint32_t>(sum >> 32);
}

bool SearchSpace::EqualsCandidate(StateId state) const {
  const auto known = _states.begin() + state * _candidate.size();
  // Repeats count: 5,5,7 is no permutation of 5,7,7.
  return _sortBeforeCompare ? std::is_permutation(_candidate.begin(), _candidate.end(), known)
                            : std::equal(_candidate.begin(), _candidate.end(), known);
}

void SearchSpace::GrowSlots() {
  std::vector<Slot> slots(_slots.size() * 2);
  const size_t mask = slots.size() - 1;
  for (const Slot& slot : _slots) {
    if (slot.state == kNoState) continue;
    // The places depend on the mask, so each slot is inserted anew, from its stored hash. The
    // states are known to differ and need no comparison.
    size_t index = slot.hash & mask;
    while (slots[index].state != kNoState) index = (index + 1) & mask;
    slots[index] = slot;
  }
  _slots = std::move(slots);
}

}  // namespace pellow::SortPuzzleSolver
