// How a stage number becomes a stage to play: which order row it follows, whether it plays the
// stage of its number or one drawn at random, and which stages a draw may give. StageService deals
// by these rules, and the checks of a master walk every way that they can deal, so that what is
// proven is what is played. Plain values in, plain values out; nothing here is random.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <set>
#include <vector>

namespace pellow::StageDeal {

/// The gimmicks that an order switches on.
struct Gimmicks {
  bool hidden = false, plates = false, invisible = false;

  /// From the columns of an order row, each of which counts only when it is exactly 1.
  static Gimmicks Of(int64_t hidden, int64_t plates, int64_t invisible) {
    return {hidden == 1, plates == 1, invisible == 1};
  }

  auto operator<=>(const Gimmicks&) const = default;
};

/// What dealing reads of one of the two orders and its stage table.
struct Deck {
  struct Order {
    int stageId = 0;
    Gimmicks gimmicks;
  };

  std::vector<Order> orders;  ///< The order rows, in table order.
  std::vector<int> stages;    ///< The stage_id of each stage row, in table order.
  /// A draw takes the stages above this stage_id.
  int threshold = 0;
  /// Past the normal order, a level whose number is a multiple of this hides its nuts; 0 never.
  int hideSpan = 0;
};

/// One order row as dealing reads it: its stage_id and its three gimmick columns.
struct OrderRow {
  int64_t stageId = 0, hidden = 0, plates = 0, invisible = 0;
};

/// The deck of one order and its stage table, from rows of whatever type their reader holds:
/// `orderRow(row)` gives an OrderRow, `stageId(row)` a stage's stage_id. The game deals from it,
/// and the checks of a master walk every way that it deals.
template <class Orders, class Stages, class ReadOrder, class ReadStageId>
Deck DeckOf(const Orders& orders, const Stages& stages, ReadOrder orderRow, ReadStageId stageId,
            int threshold, int hideSpan) {
  Deck deck{.threshold = threshold, .hideSpan = hideSpan};
  for (const auto& row : orders) {
    const OrderRow order = orderRow(row);
    deck.orders.push_back({static_cast<int>(order.stageId),
                           Gimmicks::Of(order.hidden, order.plates, order.invisible)});
  }
  for (const auto& row : stages) deck.stages.push_back(static_cast<int>(stageId(row)));
  return deck;
}

/// One level as it is dealt, short of the draw.
struct Level {
  /// Past the end of the order.
  bool isPast = false;
  /// The order row that it follows; none where an order is made for it.
  std::optional<size_t> order;
  /// Those of that order.
  Gimmicks gimmicks;
  /// The stage row that it plays; none where a stage is drawn. For a special level with no order
  /// row of its own, the order row is drawn instead, and plays its own stage.
  std::optional<size_t> stage;
};

bool IsMultiple(int number, int span);

/// Normal level `number`: its own order row, or one made for it; its own stage, unless it lies past
/// the order or has none, when a stage is drawn.
Level NormalLevel(const Deck& deck, int number);

/// Special level `number`: its own order row and that row's stage. Without an order row it has
/// neither (Level::order is none), and an order row is drawn with DrawPool() over the order.
Level SpecialLevel(const Deck& deck, int number);

/// The rows of `stageIds` that a draw may give: those above the threshold that were not drawn
/// lately; failing that, those above the threshold; failing that, all. A repeat is better than an
/// early stage, and an early stage is better than none. Empty only when `stageIds` is.
std::vector<size_t> DrawPool(const std::vector<int>& stageIds, int threshold,
                             const std::deque<int>& recent = {});

/// The first row of `stageIds` that holds `stageId`.
std::optional<size_t> RowOf(const std::vector<int>& stageIds, int stageId);

/// A stage row as some level deals it, with the gimmicks that it is then played with.
struct Dealt {
  size_t stage = 0;
  Gimmicks gimmicks;

  auto operator<=>(const Dealt&) const = default;
};

/// Every way in which some normal level, however far, deals a stage. The levels past the order
/// that have no order row differ only in whether their number is a multiple of the span, so one
/// of each kind stands for them all.
std::set<Dealt> NormalDeals(const Deck& deck);

/// Every way in which some special level deals a stage.
std::set<Dealt> SpecialDeals(const Deck& deck);

}  // namespace pellow::StageDeal
