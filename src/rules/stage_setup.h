// How a stage's board stands before the first tap, set up from the rows of its content as the game
// sets it up: a content's empty slots are left out, and a plate joins a marked nut to the nut at
// its height on the next bolt (MoveRule::JoinPlates(), which the game's presenter asks too). This
// board is the one kind that the checks of a master, the dealer and the search for a win hold: the
// checks set up every way that a stage is dealt here, test its first move and its plates here, and
// hand the board to the search. Plain values in, plain values out.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "rules/move_rule.h"

namespace pellow::StageSetup {

inline constexpr int kSlots = 8;

/// A container of a content as its row holds it, from the bottom up: a colour for each slot and 0
/// for an empty one; in a row of plates, 1 for a marked nut.
using Slots = std::array<int, kSlots>;

struct Board {
  int capacity = 0;
  /// For each bolt of the layout, its nuts from the bottom up, without the empty slots.
  std::vector<std::vector<int>> bolts;
  /// Where plates are on, the same shape, with 1 for a nut that carries the left half of a plate;
  /// the right half is on the nut at its height on the next bolt, and starts no plate itself, as
  /// MoveRule::JoinPlates() lays them. Empty where they are off.
  std::vector<std::vector<int>> plates;
  /// The same shape: the slot, from 1, that each nut stands in in its content's row. Empty for a
  /// board that is dealt rather than set up.
  std::vector<std::vector<int>> slots;
  bool hidden = false, invisible = false;
};

/// The board of a content on a layout of `bolts` bolts of `capacity`. `marks` holds the content's
/// rows of plates where plates are on, and is null where they are off.
Board SetUp(int capacity, int bolts, std::span<const Slots> containers,
            const std::vector<Slots>* marks, bool hidden, bool invisible);
/// The same from rows as a stage record holds them, a colour or 0 for each slot from the bottom up.
/// A row may be shorter than kSlots; a longer one throws std::invalid_argument.
Board SetUp(int capacity, int bolts, std::span<const std::vector<int>> containers,
            const std::vector<std::vector<int>>* marks, bool hidden, bool invisible);

/// Whether some tap moves a nut as the board begins; where the nuts hide, all but the tops do.
bool HasFirstMove(const Board& board, MoveRule::Switches switches);

/// A plate that can never come free (MoveRule::CanPlateComeFree()): its left half, and the nuts
/// that the other bolts would have to hold against the places that they have.
struct StuckPlate {
  size_t bolt = 0, height = 0;
  int others = 0, places = 0;
};

/// The first such plate, in the order of the bolts and from the bottom up.
std::optional<StuckPlate> FindStuckPlate(const Board& board);

}  // namespace pellow::StageSetup
