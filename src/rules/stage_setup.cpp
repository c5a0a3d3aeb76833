/*
 * Builds a Board from the rows of a content and answers two questions about it before play:
 * whether some tap moves a nut, and whether a plate is stuck for good. Both forms of SetUp() end
 * in the one that takes Slots, which drops the empty slots and then joins the marks into plates.
 * The two checks read only the Board and leave the rules to MoveRule.
 */
#include "rules/stage_setup.h"

#include <algorithm>
#include <stdexcept>

namespace pellow::StageSetup {
namespace {

/// A bolt of a first move, as the move rule asks of it.
struct StartBolt {
  std::vector<MoveRule::Nut> nuts;
  int capacity = 0;

  int Count() const { return static_cast<int>(nuts.size()); }
  int Capacity() const { return capacity; }
  MoveRule::Nut NutAt(int index) const { return nuts[index]; }
};

/// The bolts before the first tap: where the nuts hide, all but the tops.
std::vector<StartBolt> StartBolts(const Board& board) {
  std::vector<StartBolt> bolts(board.bolts.size(), StartBolt{.capacity = board.capacity});
  // The board stores left halves alone, so a nut is under a plate when its own bolt or the one
  // before it has a 1 at that height. With plates off the list is empty, and the bounds checks
  // answer false.
  const auto isPlated = [&](size_t bolt, size_t height) {
    const auto marks = [&](size_t at) {
      return at < board.plates.size() && height < board.plates[at].size() &&
             board.plates[at][height];
    };
    return marks(bolt) || (bolt > 0 && marks(bolt - 1));
  };
  for (size_t i = 0; i < board.bolts.size(); ++i) {
    const size_t count = board.bolts[i].size();
    for (size_t height = 0; height < count; ++height) {
      bolts[i].nuts.push_back({.colour = board.bolts[i][height],
                               .isHidden = board.hidden && height + 1 < count,
                               .hasPlate = isPlated(i, height)});
    }
  }
  return bolts;
}

std::vector<Slots> SlotsOf(std::span<const std::vector<int>> rows) {
  std::vector<Slots> slots;
  for (const std::vector<int>& row : rows) {
    if (row.size() > kSlots) {
      throw std::invalid_argument("a row holds more than a container's slots");
    }
    // The new slots start at 0, so a short row ends in empty ones.
    std::ranges::copy(row, slots.emplace_back().begin());
  }
  return slots;
}

}  // namespace

Board SetUp(int capacity, int bolts, std::span<const Slots> containers,
            const std::vector<Slots>* marks, bool hidden, bool invisible) {
  Board board{.capacity = capacity, .hidden = hidden, .invisible = invisible};
  // Bolts of the layout beyond the content's rows stay empty; rows beyond the layout are still
  // kept.
  const size_t count = std::max<size_t>(bolts, containers.size());
  board.bolts.resize(count);
  board.slots.resize(count);
  std::vector<std::vector<bool>> marked(count);
  for (size_t i = 0; i < containers.size(); ++i) {
    for (int slot = 0; slot < kSlots; ++slot) {
      if (containers[i][slot] == 0) continue;
      board.bolts[i].push_back(containers[i][slot]);
      board.slots[i].push_back(slot + 1);
      // Read by slot but stored by height, since JoinPlates() compares heights: a row 3, 0, 5
      // gives nuts in slots 1 and 3, and a mark in slot 3 lands at height 1.
      marked[i].push_back(marks && i < marks->size() && (*marks)[i][slot] == 1);
    }
  }
  if (!marks) return board;
  for (const std::vector<bool>& bolt : MoveRule::JoinPlates(marked)) {
    board.plates.emplace_back(bolt.begin(), bolt.end());
  }
  return board;
}

Board SetUp(int capacity, int bolts, std::span<const std::vector<int>> containers,
            const std::vector<std::vector<int>>* marks, bool hidden, bool invisible) {
  std::optional<std::vector<Slots>> marked;
  if (marks) marked = SlotsOf(*marks);
  return SetUp(capacity, bolts, SlotsOf(containers), marked ? &*marked : nullptr, hidden,
               invisible);
}

bool HasFirstMove(const Board& board, MoveRule::Switches switches) {
  switches.invisible = board.invisible;
  // The capacity doubles as the size of a finished set, so a bolt that starts out finished is not
  // lifted from.
  return MoveRule::HasMove(StartBolts(board), board.capacity, switches);
}

std::optional<StuckPlate> FindStuckPlate(const Board& board) {
  int nuts = 0;
  for (const std::vector<int>& bolt : board.bolts) nuts += static_cast<int>(bolt.size());
  const int bolts = static_cast<int>(board.bolts.size());
  for (size_t bolt = 0; bolt < board.plates.size(); ++bolt) {
    for (size_t height = 0; height < board.plates[bolt].size(); ++height) {
      if (!board.plates[bolt][height] ||
          MoveRule::CanPlateComeFree(static_cast<int>(height), nuts, bolts, board.capacity)) {
        continue;
      }
      // With 8 nuts on 3 bolts of capacity 4, a plate at height 0 leaves 8 - 2 = 6 others for 4
      // places, so it is stuck.
      return StuckPlate{.bolt = bolt,
                        .height = height,
                        .others = nuts - 2 * static_cast<int>(height + 1),
                        .places = (bolts - 2) * board.capacity};
    }
  }
  return std::nullopt;
}

}  // namespace pellow::StageSetup
