// A board in play, under the rules that taps follow in the game: hidden nuts, invisible boards and
// plates included, boosters not. It is a small value, made to be copied by a search.
//
// A position is the board at rest. In the game a freed plate stays for a moment, and a move made
// within that moment can turn out differently.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "rules/colours.h"
#include "rules/move_rule.h"
#include "search/board.h"

namespace pellow::tools {

/// Two taps: one on the bolt `from`, one on the bolt `to`. Bolts count from 0.
struct Move {
  int from = 0, to = 0;

  bool operator==(const Move&) const = default;
};

class Position {
 public:
  static constexpr int kMaxBolts = 12, kMaxCapacity = 8, kMaxColor = 15;
  static_assert(Colours::kCount <= kMaxColor, "a nut keeps its colour in four bits");

  /// Equal for positions that differ only in the order of bolts that no plate ties to their place.
  using Key = std::array<uint64_t, kMaxBolts>;

  /// Throws std::invalid_argument for a board beyond the limits, with an empty slot among its nuts,
  /// or with half a plate.
  explicit Position(const Board& board, Rules rules = {});

  std::vector<Move> LegalMoves() const;

  /// Makes a legal move, with the nuts that follow and with what it uncovers.
  void Play(Move move);

  bool IsWon() const;
  bool IsEmpty(int bolt) const { return _bolts[bolt].height == 0; }
  bool HasFinishedBolt() const;
  bool HasFreePlate() const { return PlateThatGoes().has_value(); }

  /// A guess at the number of moves still needed.
  int Disorder() const;
  /// The places where a bolt goes from one run to the next: a nut on another colour, or on a
  /// hidden or plated nut. Of two positions that seem as far from a win, the one with fewer has
  /// more nuts stacked with their kind, as a player stacks them.
  int Breaks() const;

  Key GetKey() const;

  /// The bolts of one position in the order of its key: those that a plate ties to their place
  /// first, as they stand, then the others sorted. Such a position plays as this one does, and
  /// every position that GetKey() merges with this one gives the same. `order[i]`, when asked for,
  /// is the bolt of this position that bolt i of the canonical one stands for.
  Position Canonical(std::array<int, kMaxBolts>* order = nullptr) const;

  /// The bytes that Pack() writes: enough for the nuts of each bolt, and for what is hidden and
  /// plated where the board has such nuts. Every position of one board packs to the same size.
  size_t PackedSize() const;
  void Pack(uint8_t* bytes) const;
  /// A position of this board, read from what Pack() wrote.
  Position Unpacked(const uint8_t* bytes) const;

 private:
  struct Bolt {
    uint32_t nuts = 0;  ///< Four bits for each colour, the lowest nut first.
    uint8_t height = 0;
    uint8_t hidden = 0;                       ///< How many of the lowest nuts are hidden.
    uint8_t leftPlates = 0, rightPlates = 0;  ///< One bit for each height.

    int ColorAt(int index) const { return nuts >> 4 * index & 0xF; }
    int Top() const { return ColorAt(height - 1); }
    int Plates() const { return leftPlates | rightPlates; }

    /// The nut is hidden or carries a plate, so it cannot be taken along.
    bool IsHeld(int index) const { return index < hidden || (Plates() >> index & 1); }

    void Push(int color) { nuts |= static_cast<uint32_t>(color) << 4 * height++; }
    int Pop();
  };

  /// A bolt as the move rule asks of it.
  struct RuleBolt {
    const Bolt& bolt;
    int capacity;

    int Count() const { return bolt.height; }
    int Capacity() const { return capacity; }
    MoveRule::Nut NutAt(int index) const {
      return {bolt.ColorAt(index), index < bolt.hidden, (bolt.Plates() >> index & 1) != 0};
    }
  };
  RuleBolt Rule(const Bolt& bolt) const { return {bolt, _capacity}; }

  /// A nut by its place, as MoveRule::PlateThatGoes() names the tops.
  struct NutPlace {
    int bolt = -1, height = -1;

    explicit operator bool() const { return bolt >= 0; }
    bool operator==(const NutPlace&) const = default;
  };

  void PlacePlates(const Board& board);
  bool IsFinished(const Bolt& bolt) const;

  /// The two halves of the plate that goes after a move (MoveRule::PlateThatGoes()), if one does.
  std::optional<std::pair<NutPlace, NutPlace>> PlateThatGoes() const;

  std::array<Bolt, kMaxBolts> _bolts;
  int _count, _capacity;
  /// Whether any nut of the board can be hidden, or plated: only then are those packed.
  bool _hasHidden = false, _hasPlates = false;
  MoveRule::Switches _switches;
};

}  // namespace pellow::tools
