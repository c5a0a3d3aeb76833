/*
 * Holds a board in play as a few small numbers for each bolt, lists and plays moves on it, and
 * turns it into the keys and bytes by which a search recognises it. The constructor checks the
 * board and fills the bolts; LegalMoves() and Play() then put the questions of the game to
 * MoveRule by way of Rule(). Slots above the top nut have to stay 0, since keys compare whole
 * bolts and Unpacked() counts nuts up to the first 0.
 */
#include "search/position.h"

#include <algorithm>
#include <bit>
#include <span>
#include <stdexcept>

namespace pellow::tools {
namespace {

void Require(bool condition, const char* fault) {
  if (!condition) throw std::invalid_argument(fault);
}

/// Bits written one field after another into bytes, the lowest first.
class BitWriter {
 public:
  explicit BitWriter(uint8_t* bytes) : _bytes(bytes) {}

  // `value` must fit in `bits`, or it spills into the next field. At most 7 bits wait between
  // calls, so a field of 32 still fits the buffer.
  void Write(uint32_t value, int bits) {
    _buffer |= static_cast<uint64_t>(value) << _filled;
    for (_filled += bits; _filled >= 8; _filled -= 8, _buffer >>= 8) *_bytes++ = _buffer & 0xFF;
  }
  // Writes the last, partly filled byte, its spare bits 0. When the fields end on a byte boundary
  // nothing is written, so the output stays within PackedSize().
  void Flush() {
    if (_filled > 0) *_bytes = _buffer & 0xFF;
  }

 private:
  uint8_t* _bytes;
  uint64_t _buffer = 0;
  int _filled = 0;
};

// Reads back what a BitWriter wrote, given the same widths in the same order.
class BitReader {
 public:
  explicit BitReader(const uint8_t* bytes) : _bytes(bytes) {}

  uint32_t Read(int bits) {
    for (; _filled < bits; _filled += 8) _buffer |= static_cast<uint64_t>(*_bytes++) << _filled;
    // The mask is built in 64 bits because a bolt of capacity 8 is read as 32 bits at once.
    const uint32_t value = _buffer & ((uint64_t{1} << bits) - 1);
    _buffer >>= bits;
    _filled -= bits;
    return value;
  }

 private:
  const uint8_t* _bytes;
  uint64_t _buffer = 0;
  int _filled = 0;
};

/// Hidden nuts are counted from the bottom, and all but the top may hide.
constexpr int kHiddenBits = 3;

}  // namespace

// Needs a bolt that is not empty. The freed slot is set back to 0, so that bolts with equal nuts
// stay equal bit for bit.
int Position::Bolt::Pop() {
  const int color = Top();
  nuts &= ~(0xFu << 4 * --height);
  return color;
}

Position::Position(const Board& board, Rules rules)
    : _count(static_cast<int>(board.bolts.size())),
      _capacity(board.capacity),
      _switches{rules.sameColor, rules.continuousMove, board.invisible} {
  Require(_count <= kMaxBolts, "the board has too many bolts");
  Require(_capacity >= 1 && _capacity <= kMaxCapacity, "the capacity is out of range");

  for (int index = 0; index < _count; ++index) {
    Bolt& bolt = _bolts[index];
    for (const int color : board.bolts[index]) {
      Require(color > 0 && color <= kMaxColor, "a colour is out of range");
      Require(bolt.height < _capacity, "a bolt holds too many nuts");
      bolt.Push(color);
    }
    // All but the top nut hide: a bolt of 4 starts with 3 hidden. At the largest capacity that is
    // 7, which still fits in kHiddenBits.
    if (board.hidden && bolt.height > 0) bolt.hidden = bolt.height - 1;
  }
  // Comes after the nuts are in, as a plate is checked against the heights of both its bolts.
  PlacePlates(board);
  _hasHidden = board.hidden;
  _hasPlates = std::ranges::any_of(_bolts, [](const Bolt& bolt) { return bolt.Plates() != 0; });
}

// A 1 at [index][height] joins the nuts at that height on bolts `index` and `index + 1`. The left
// bolt notes it in `leftPlates`, the right one in `rightPlates`.
void Position::PlacePlates(const Board& board) {
  for (int index = 0; index < std::ssize(board.plates); ++index) {
    for (int height = 0; height < std::ssize(board.plates[index]); ++height) {
      if (board.plates[index][height] != 1) continue;
      Require(
          index + 1 < _count && height < _bolts[index].height && height < _bolts[index + 1].height,
          "a plate lacks a nut");
      // Bolts are visited from left to right, so a plate shared with the left neighbour is already
      // noted here. Plates at height 0 on both 0 and 1 would give bolt 1 two, and are refused.
      Require(!(_bolts[index].rightPlates >> height & 1), "a nut carries two plates");
      _bolts[index].leftPlates |= 1 << height;
      _bolts[index + 1].rightPlates |= 1 << height;
    }
  }
}

std::vector<Move> Position::LegalMoves() const {
  std::vector<Move> moves;
  for (int from = 0; from < _count; ++from) {
    if (!MoveRule::CanLift(Rule(_bolts[from]), _capacity)) continue;
    const int color = _bolts[from].Top();
    for (int to = 0; to < _count; ++to) {
      if (to != from &&
          MoveRule::CanPut(color, Rule(_bolts[to]), _switches) == MoveRule::Put::Allowed) {
        moves.push_back({from, to});
      }
    }
  }
  return moves;
}

void Position::Play(Move move) {
  Bolt& source = _bolts[move.from];
  Bolt& target = _bolts[move.to];
  // The tapped nut moves without a question, as the move is legal. The rule is then asked again
  // after each nut, on the bolts as they have just become.
  do {
    target.Push(source.Pop());
  } while (MoveRule::GoesAlong(Rule(source), Rule(target), _switches));

  // At rest no top is hidden.
  if (source.height > 0 && source.hidden == source.height) --source.hidden;

  if (const auto plate = PlateThatGoes()) {
    for (const NutPlace half : {plate->first, plate->second}) {
      const int bit = ~(1 << half.height);
      _bolts[half.bolt].leftPlates &= bit;
      _bolts[half.bolt].rightPlates &= bit;
    }
  }
}

bool Position::IsWon() const {
  return std::ranges::all_of(
      _bolts, [this](const Bolt& bolt) { return bolt.height == 0 || IsFinished(bolt); });
}

bool Position::HasFinishedBolt() const {
  return std::ranges::any_of(_bolts, [this](const Bolt& bolt) { return IsFinished(bolt); });
}

// Whatever lies on the lowest run of a bolt has to move, and of the lowest runs of one colour, all
// but one.
int Position::Disorder() const {
  // When nuts go along, a whole run costs one move; otherwise each nut costs its own.
  const bool goAlong = _switches.continuousMove && !_switches.invisible;
  int moves = 0;
  int longestBase[kMaxColor + 1] = {};
  for (int index = 0; index < _count; ++index) {
    const Bolt& bolt = _bolts[index];
    if (bolt.height == 0) continue;
    int runs = 1, base = 1;
    for (int nut = 1; nut < bolt.height; ++nut) {
      // A held nut ends a run even under its own colour, since it cannot follow the nut above it.
      if (bolt.ColorAt(nut) != bolt.ColorAt(nut - 1) || bolt.IsHeld(nut - 1)) ++runs;
      if (runs == 1) ++base;
    }
    moves += goAlong ? runs : bolt.height;
    int& longest = longestBase[bolt.ColorAt(0)];
    longest = std::max(longest, goAlong ? 1 : base);
  }
  // For "2111|1|" with nuts going along, there are 2 + 1 runs, less one base each for colours 2
  // and 1: one move is left. Without it, 5 nuts less 2 leave 3.
  for (const int staying : longestBase) moves -= staying;
  return moves;
}

int Position::Breaks() const {
  int breaks = 0;
  for (int index = 0; index < _count; ++index) {
    const Bolt& bolt = _bolts[index];
    for (int nut = 1; nut < bolt.height; ++nut) {
      if (bolt.ColorAt(nut) != bolt.ColorAt(nut - 1) || bolt.IsHeld(nut - 1)) ++breaks;
    }
  }
  return breaks;
}

Position::Key Position::GetKey() const {
  Key key = {};
  int tied = 0, loose = _count;
  for (int index = 0; index < _count; ++index) {
    // Tied bolts fill the key from the front in board order, loose ones from the back. The
    // reversed order of the loose ones is lost in the sort below.
    key[_bolts[index].Plates() ? tied++ : --loose] = std::bit_cast<uint64_t>(_bolts[index]);
  }
  std::sort(key.data() + tied, key.data() + _count);
  return key;
}

// Moving the tied bolts together keeps the halves of a plate side by side, as both of its bolts
// are tied. Only the first `_count` entries of `order` mean anything.
Position Position::Canonical(std::array<int, kMaxBolts>* order) const {
  std::array<int, kMaxBolts> from;
  int tied = 0;
  for (int index = 0; index < _count; ++index) {
    if (_bolts[index].Plates()) from[tied++] = index;
  }
  int loose = tied;
  for (int index = 0; index < _count; ++index) {
    if (!_bolts[index].Plates()) from[loose++] = index;
  }
  const auto value = [this](int index) { return std::bit_cast<uint64_t>(_bolts[index]); };
  std::sort(from.data() + tied, from.data() + _count,
            [&](int left, int right) { return value(left) < value(right); });

  Position canonical = *this;
  for (int index = 0; index < _count; ++index) canonical._bolts[index] = _bolts[from[index]];
  if (order) *order = from;
  return canonical;
}

// The height is the count of nuts that are not 0, as colours start at 1.
size_t Position::PackedSize() const {
  // Five bolts of capacity 4 take 5 * 16 = 80 bits, or 10 bytes. With hidden nuts they take 5 * 19
  // = 95, rounded up to 12.
  const int bits =
      4 * _capacity + (_hasHidden ? kHiddenBits : 0) + (_hasPlates ? 2 * _capacity : 0);
  return (bits * _count + 7) / 8;
}

// Unpacked() has to read the same fields in the same order. Equal positions give equal bytes,
// which lets a search compare them as raw memory.
void Position::Pack(uint8_t* bytes) const {
  BitWriter writer(bytes);
  for (int index = 0; index < _count; ++index) {
    const Bolt& bolt = _bolts[index];
    writer.Write(bolt.nuts, 4 * _capacity);
    if (_hasHidden) writer.Write(bolt.hidden, kHiddenBits);
    if (_hasPlates) {
      writer.Write(bolt.leftPlates, _capacity);
      writer.Write(bolt.rightPlates, _capacity);
    }
  }
  writer.Flush();
}

// The count, capacity, flags and switches are not in the bytes but come from this position, so it
// must be of the same board.
Position Position::Unpacked(const uint8_t* bytes) const {
  Position position = *this;
  BitReader reader(bytes);
  for (int index = 0; index < _count; ++index) {
    Bolt& bolt = position._bolts[index];
    // Starting from a fresh bolt clears the copied height, hidden count and plates; the height is
    // then counted up from 0.
    bolt = {.nuts = reader.Read(4 * _capacity)};
    while (bolt.height < _capacity && bolt.ColorAt(bolt.height) != 0) ++bolt.height;
    if (_hasHidden) bolt.hidden = static_cast<uint8_t>(reader.Read(kHiddenBits));
    if (_hasPlates) {
      bolt.leftPlates = static_cast<uint8_t>(reader.Read(_capacity));
      bolt.rightPlates = static_cast<uint8_t>(reader.Read(_capacity));
    }
  }
  return position;
}

bool Position::IsFinished(const Bolt& bolt) const {
  return MoveRule::IsCleared(Rule(bolt), _capacity);
}

std::optional<std::pair<Position::NutPlace, Position::NutPlace>> Position::PlateThatGoes() const {
  if (!_hasPlates) return std::nullopt;
  std::array<NutPlace, kMaxBolts> tops;
  for (int index = 0; index < _count; ++index) {
    // An empty bolt keeps the default place, which tests as false. Its entry stays, so that an
    // index into `tops` is also the number of the bolt.
    if (_bolts[index].height > 0) tops[index] = {index, _bolts[index].height - 1};
  }
  const auto otherHalf = [this](NutPlace nut) -> NutPlace {
    const Bolt& bolt = _bolts[nut.bolt];
    if (bolt.leftPlates >> nut.height & 1) return {nut.bolt + 1, nut.height};
    if (bolt.rightPlates >> nut.height & 1) return {nut.bolt - 1, nut.height};
    return {};
  };
  const auto bolt = MoveRule::PlateThatGoes(std::span(tops.data(), _count), otherHalf);
  if (!bolt) return std::nullopt;
  return std::pair(tops[*bolt], otherHalf(tops[*bolt]));
}

}  // namespace pellow::tools
