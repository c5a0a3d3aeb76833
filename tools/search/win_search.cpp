#include "search/win_search.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <deque>
#include <memory>
#include <queue>
#include <unordered_set>
#include <utility>

namespace pellow::tools {
namespace {

/// How much a move made counts against the guess at the moves still needed. A short win costs a
/// move or two more than the shortest.
constexpr int kMoveWeight = 2, kDisorderWeight = 3;
constexpr size_t kShortWinPositions = 100'000;

struct Node {
  Position position;
  const Node* parent = nullptr;
  Move move;
  int depth = 0;
};

struct KeyHash {
  size_t operator()(const Position::Key& key) const {
    uint64_t hash = 0x9E3779B97F4A7C15u;
    for (const uint64_t word : key) hash = std::rotl(hash ^ word, 27) * 0x100000001B3u;
    return hash;
  }
};

std::vector<Move> PathTo(const Node& goal) {
  std::vector<Move> moves;
  for (const Node* node = &goal; node->parent; node = node->parent) moves.push_back(node->move);
  std::ranges::reverse(moves);
  return moves;
}

/// Best first, by the moves made and the guess at those still needed, among the first hundred
/// thousand positions.
std::optional<std::vector<Move>> ShortWin(const Board& board, Rules rules) {
  std::deque<Node> nodes = {{Position(board, rules)}};
  std::unordered_set<Position::Key, KeyHash> seen = {nodes[0].position.GetKey()};
  // The least cost comes first, and of equal costs the newest node.
  std::priority_queue<std::pair<int, size_t>> open;
  open.emplace(0, 0);

  while (!open.empty() && nodes.size() < kShortWinPositions) {
    const Node& node = nodes[open.top().second];
    open.pop();
    if (node.position.IsWon()) return PathTo(node);
    for (const Move move : node.position.LegalMoves()) {
      Node next{node.position, &node, move, node.depth + 1};
      next.position.Play(move);
      if (!seen.insert(next.position.GetKey()).second) continue;
      const int cost = kMoveWeight * next.depth + kDisorderWeight * next.position.Disorder();
      open.emplace(-cost, nodes.size());
      nodes.push_back(next);
    }
  }
  return std::nullopt;
}

/// Every position that a search has seen, each once, packed to a few bytes: its canonical bolts
/// (Position::Canonical()), the position that it was reached from and the move that did it, in
/// the canonical bolts of that one, and whether it has been looked into. They are kept in blocks,
/// so that room grows without copying, and never more of them than `room`.
class SeenPositions {
 public:
  static constexpr uint32_t kNone = ~0u, kFull = kNone - 1;
  /// The most positions that an index can tell apart from kNone and kFull.
  static constexpr size_t kMostRoom = kFull;

  SeenPositions(size_t stateBytes, size_t room)
      : _stateBytes(stateBytes), _room(std::min(room, kMostRoom)) {
    Grow(1 << 10);
  }

  size_t Size() const { return _size; }
  const uint8_t* State(uint32_t index) const { return Record(index); }
  uint32_t Parent(uint32_t index) const { return Load<uint32_t>(Record(index) + _stateBytes); }
  Move MoveTo(uint32_t index) const {
    const uint8_t move = Record(index)[_stateBytes + sizeof(uint32_t)];
    return {move >> 4, move & 0xF};
  }

  /// Marks the position as looked into, and tells whether it was already.
  bool Expand(uint32_t index) {
    uint64_t& word = _expanded[index / 64];
    const uint64_t bit = uint64_t{1} << index % 64;
    const bool was = word & bit;
    word |= bit;
    return was;
  }

  /// Keeps `state` and returns its index; or kNone when it has been seen already, and kFull when
  /// it is new but there is no room left for it. The room is checked here, for each position, as
  /// one expansion can add many.
  uint32_t Add(const uint8_t* state, uint32_t parent, Move move) {
    size_t slot = Hash(state) & _mask;
    for (; _slots[slot] != kNone; slot = (slot + 1) & _mask) {
      if (std::memcmp(Record(_slots[slot]), state, _stateBytes) == 0) return kNone;
    }
    if (_size >= _room) return kFull;
    const uint32_t index = static_cast<uint32_t>(_size++);
    if (index % kBlock == 0) _blocks.push_back(std::make_unique<uint8_t[]>(kBlock * Stride()));
    if (index % 64 == 0) _expanded.push_back(0);
    uint8_t* record = Record(index);
    std::memcpy(record, state, _stateBytes);
    std::memcpy(record + _stateBytes, &parent, sizeof parent);
    record[_stateBytes + sizeof parent] = static_cast<uint8_t>(move.from << 4 | move.to);
    _slots[slot] = index;
    if (4 * _size > 3 * _slots.size()) Grow(2 * _slots.size());
    return index;
  }

  /// What each position costs: its record, its mark, and the slots of a table that is at most
  /// three quarters full, with the table that it outgrew while it grows.
  static size_t BytesPer(size_t stateBytes) {
    return stateBytes + sizeof(uint32_t) + 1 + 1 + 4 * sizeof(uint32_t);
  }

 private:
  static constexpr size_t kBlock = 1 << 14;

  template <class T>
  static T Load(const uint8_t* bytes) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
  }

  size_t Stride() const { return _stateBytes + sizeof(uint32_t) + 1; }
  uint8_t* Record(uint32_t index) const {
    return _blocks[index / kBlock].get() + index % kBlock * Stride();
  }

  uint64_t Hash(const uint8_t* state) const {
    uint64_t hash = 0x9E3779B97F4A7C15u;
    size_t at = 0;
    for (; at + 8 <= _stateBytes; at += 8) {
      hash = std::rotl((hash ^ Load<uint64_t>(state + at)) * 0xFF51AFD7ED558CCDu, 31);
    }
    for (; at < _stateBytes; ++at) hash = (hash ^ state[at]) * 0x100000001B3u;
    return (hash ^ hash >> 29) * 0xC4CEB9FE1A85EC53u >> 16;
  }

  void Grow(size_t slots) {
    _slots.assign(slots, kNone);
    _mask = slots - 1;
    for (uint32_t index = 0; index < _size; ++index) {
      size_t slot = Hash(Record(index)) & _mask;
      while (_slots[slot] != kNone) slot = (slot + 1) & _mask;
      _slots[slot] = index;
    }
  }

  size_t _stateBytes, _room, _size = 0;
  std::vector<std::unique_ptr<uint8_t[]>> _blocks;
  std::vector<uint64_t> _expanded;
  std::vector<uint32_t> _slots;
  size_t _mask = 0;
};

/// The positions still to be looked into by one order of search: the least priority first, and of
/// equal ones the newest, or the oldest. A list for each priority; an oldest-first one is read from
/// `head` and drops what it has read once that is half of it.
class OpenPositions {
 public:
  explicit OpenPositions(bool newestFirst) : _newestFirst(newestFirst) {}

  bool IsEmpty() const { return _least == _lists.size(); }

  void Push(int priority, uint32_t index) {
    const size_t at = static_cast<size_t>(std::max(priority, 0));
    if (at >= _lists.size()) {
      const bool wasEmpty = IsEmpty();
      _lists.resize(at + 1);
      if (wasEmpty) _least = _lists.size();
    }
    _lists[at].items.push_back(index);
    _least = std::min(_least, at);
  }

  uint32_t Pop() {
    List& list = _lists[_least];
    uint32_t index;
    if (_newestFirst) {
      index = list.items.back();
      list.items.pop_back();
    } else {
      index = list.items[list.head++];
      if (2 * list.head >= list.items.size()) {
        list.items.erase(list.items.begin(),
                         list.items.begin() + static_cast<ptrdiff_t>(list.head));
        list.head = 0;
      }
    }
    while (_least < _lists.size() && _lists[_least].items.empty()) ++_least;
    return index;
  }

 private:
  struct List {
    std::vector<uint32_t> items;
    size_t head = 0;
  };

  bool _newestFirst;
  std::vector<List> _lists;
  size_t _least = 0;
};

/// What the orders of a search rank a position by: a guess at the moves that it still needs
/// (Position::Disorder()), and the breaks between its runs (Position::Breaks()). The moves made
/// count for nothing, as a win of any length proves the board.
struct Guess {
  int moves = 0, breaks = 0;
};

/// One order in which a search for any win looks into positions.
struct Order {
  int (*priority)(Guess guess);
  bool newestFirst;
};

/// Of two positions that seem as far from a win, the one with fewer breaks.
constexpr int ByMovesThenBreaks(Guess guess) {
  return guess.moves * Position::kMaxBolts * Position::kMaxCapacity + guess.breaks;
}
constexpr int ByMoves(Guess guess) { return guess.moves; }

/// The orders that take turns, one expansion each, over the same seen positions. Each wins at once
/// boards that another spends its whole room on. The first digs deep into the corner of the board
/// that looks best; the others look into the oldest of equal positions first, and so spread over a
/// plateau of them, the one with an eye on the breaks and the other blind to them.
constexpr Order kOrders[] = {
    {ByMovesThenBreaks, true},
    {ByMoves, false},
    {ByMovesThenBreaks, false},
};
constexpr size_t kOrderCount = std::size(kOrders);

/// The moves from the start to `goal`, on the bolts of the board as it is laid out.
std::vector<Move> WinTo(const SeenPositions& seen, uint32_t goal, Position position) {
  std::vector<Move> canonical;
  for (uint32_t index = goal; seen.Parent(index) != SeenPositions::kNone;
       index = seen.Parent(index)) {
    canonical.push_back(seen.MoveTo(index));
  }
  std::ranges::reverse(canonical);
  std::vector<Move> moves;
  for (const Move move : canonical) {
    std::array<int, Position::kMaxBolts> order;
    position.Canonical(&order);
    moves.push_back({order[move.from], order[move.to]});
    position.Play(moves.back());
  }
  return moves;
}

}  // namespace

size_t BytesPerPosition(const Board& board, Rules rules) {
  return SeenPositions::BytesPer(Position(board, rules).PackedSize()) +
         kOrderCount * sizeof(uint32_t);
}

// Greedy: what is still out of place alone decides which position comes next, in each order
// (kOrders), and the orders take turns. Whether the board has no win is settled by the seen
// positions, which merge only positions that play alike: each order has every one of them to look
// into, so once any order has none left, every position has been looked into.
WinSearch SearchWin(const Board& board, Rules rules, SearchLimits limits) {
  const Position start(board, rules);
  WinSearch search;
  if (StageSetup::FindStuckPlate(board)) {
    search.isExhaustive = true;
    return search;
  }

  const Position first = start.Canonical();
  std::vector<uint8_t> state(first.PackedSize());
  first.Pack(state.data());
  SeenPositions seen(state.size(),
                     std::max<size_t>(limits.bytes / BytesPerPosition(board, rules), 1));
  std::vector<OpenPositions> open;
  for (const Order& order : kOrders) open.emplace_back(order.newestFirst);
  const auto keep = [&](const Position& position, uint32_t index) {
    const Guess guess = {position.Disorder(), position.Breaks()};
    for (size_t order = 0; order < kOrderCount; ++order) {
      open[order].Push(kOrders[order].priority(guess), index);
    }
  };
  keep(first, seen.Add(state.data(), SeenPositions::kNone, {}));

  bool isFull = false;
  for (size_t turn = 0; !isFull; turn = (turn + 1) % kOrderCount) {
    // Another order may have looked into this one's best already.
    uint32_t index = SeenPositions::kNone;
    while (!open[turn].IsEmpty() && index == SeenPositions::kNone) {
      const uint32_t next = open[turn].Pop();
      if (!seen.Expand(next)) index = next;
    }
    if (index == SeenPositions::kNone) break;
    const Position position = start.Unpacked(seen.State(index));
    if (position.IsWon()) {
      search.win = WinTo(seen, index, start);
      break;
    }
    for (const Move move : position.LegalMoves()) {
      Position next = position;
      next.Play(move);
      next = next.Canonical();
      next.Pack(state.data());
      const uint32_t added = seen.Add(state.data(), index, move);
      if (added == SeenPositions::kFull) {
        isFull = true;
        break;
      }
      if (added != SeenPositions::kNone) keep(next, added);
    }
  }
  search.isExhaustive = !search.win && !isFull;
  search.positions = seen.Size();
  return search;
}

std::optional<std::vector<Move>> FindWin(const Board& board, Rules rules) {
  return ShortWin(board, rules);
}
std::vector<int> Taps(std::span<const Move> moves) {
  std::vector<int> taps;
  for (const Move move : moves) taps.insert(taps.end(), {move.from, move.to});
  return taps;
}

}  // namespace pellow::tools
