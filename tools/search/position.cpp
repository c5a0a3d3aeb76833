#include "search/position.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace pellow::tools {
namespace {

namespace MoveRule = Rozev::SortPuzzle::MoveRule;

void Require(bool condition, const char* fault) {
  if (!condition) throw std::invalid_argument(fault);
}

}  // namespace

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
      if (color == 0) continue;
      Require(color > 0 && color <= kMaxColor, "a colour is out of range");
      Require(bolt.height < _capacity, "a bolt holds too many nuts");
      bolt.Push(color);
    }
    if (board.hidden && bolt.height > 0) bolt.hidden = bolt.height - 1;
  }
  PlacePlates(board);
}

void Position::PlacePlates(const Board& board) {
  for (int index = 0; index < std::ssize(board.plates); ++index) {
    for (int height = 0; height < std::ssize(board.plates[index]); ++height) {
      if (board.plates[index][height] != 1) continue;
      Require(
          index + 1 < _count && height < _bolts[index].height && height < _bolts[index + 1].height,
          "a plate lacks a nut");
      // The right half of a plate never starts another one.
      if (_bolts[index].rightPlates >> height & 1) continue;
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
  do {
    target.Push(source.Pop());
  } while (MoveRule::GoesAlong(Rule(source), Rule(target), _switches));

  // At rest no top is hidden.
  if (source.height > 0 && source.hidden == source.height) --source.hidden;

  // One plate goes for each move; a second free one waits for the next.
  if (const int left = FirstFreePlate(); left >= 0) {
    const int plate = 1 << (_bolts[left].height - 1);
    _bolts[left].leftPlates &= ~plate;
    _bolts[left + 1].rightPlates &= ~plate;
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
  const bool goAlong = _switches.continuousMove && !_switches.invisible;
  int moves = 0;
  int longestBase[kMaxColor + 1] = {};
  for (int index = 0; index < _count; ++index) {
    const Bolt& bolt = _bolts[index];
    if (bolt.height == 0) continue;
    int runs = 1, base = 1;
    for (int nut = 1; nut < bolt.height; ++nut) {
      if (bolt.ColorAt(nut) != bolt.ColorAt(nut - 1) || bolt.IsHeld(nut - 1)) ++runs;
      if (runs == 1) ++base;
    }
    moves += goAlong ? runs : bolt.height;
    int& longest = longestBase[bolt.ColorAt(0)];
    longest = std::max(longest, goAlong ? 1 : base);
  }
  for (const int staying : longestBase) moves -= staying;
  return moves;
}

Position::Key Position::GetKey() const {
  Key key = {};
  int tied = 0, loose = _count;
  for (int index = 0; index < _count; ++index) {
    key[_bolts[index].Plates() ? tied++ : --loose] = std::bit_cast<uint64_t>(_bolts[index]);
  }
  std::sort(key.data() + tied, key.data() + _count);
  return key;
}

bool Position::IsFinished(const Bolt& bolt) const {
  return MoveRule::IsCleared(Rule(bolt), _capacity);
}

int Position::FirstFreePlate() const {
  for (int index = 0; index + 1 < _count; ++index) {
    const Bolt& left = _bolts[index];
    if (left.height > 0 && left.height == _bolts[index + 1].height &&
        (left.leftPlates >> (left.height - 1) & 1)) {
      return index;
    }
  }
  return -1;
}

}  // namespace pellow::tools
