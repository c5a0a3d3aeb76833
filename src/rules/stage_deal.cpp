#include "rules/stage_deal.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace pellow::StageDeal {
namespace {

std::vector<int> OrderIds(const Deck& deck) {
  std::vector<int> ids;
  for (const Deck::Order& order : deck.orders) ids.push_back(order.stageId);
  return ids;
}

/// A level of each kind that plays differently: every level of the order, every level past it
/// that has an order row of its own, and past those the first whose number the span hides and the
/// first that it does not.
std::vector<int> TellingLevels(const Deck& deck) {
  constexpr int64_t kLast = std::numeric_limits<int>::max();
  const int64_t count = std::ssize(deck.orders);
  std::vector<int> levels;
  int64_t highest = count;
  for (int64_t level = 1; level <= count; ++level) levels.push_back(static_cast<int>(level));
  for (const Deck::Order& order : deck.orders) {
    if (order.stageId > count) levels.push_back(order.stageId);
    highest = std::max<int64_t>(highest, order.stageId);
  }

  const int64_t first = highest + 1;
  const int64_t span = std::abs(static_cast<int64_t>(deck.hideSpan));
  const auto hides = [span](int64_t level) { return span != 0 && level % span == 0; };
  const auto add = [&](int64_t level) {
    if (level <= kLast) levels.push_back(static_cast<int>(level));
  };
  if (span != 0) add(first + (span - first % span) % span);
  if (span != 1) add(hides(first) ? first + 1 : first);
  return levels;
}

}  // namespace

bool IsMultiple(int number, int span) { return span != 0 && number % span == 0; }

std::optional<size_t> RowOf(const std::vector<int>& stageIds, int stageId) {
  const auto found = std::ranges::find(stageIds, stageId);
  return found == stageIds.end() ? std::nullopt : std::optional<size_t>(found - stageIds.begin());
}

Level NormalLevel(const Deck& deck, int number) {
  Level level{.isPast = number > std::ssize(deck.orders), .order = RowOf(OrderIds(deck), number)};
  level.gimmicks = level.order
                       ? deck.orders[*level.order].gimmicks
                       : Gimmicks{.hidden = level.isPast && IsMultiple(number, deck.hideSpan)};
  if (!level.isPast) level.stage = RowOf(deck.stages, number);
  return level;
}

Level SpecialLevel(const Deck& deck, int number) {
  Level level{.isPast = number > std::ssize(deck.orders), .order = RowOf(OrderIds(deck), number)};
  if (level.order) {
    level.gimmicks = deck.orders[*level.order].gimmicks;
    level.stage = RowOf(deck.stages, number);
  }
  return level;
}

std::vector<size_t> DrawPool(const std::vector<int>& stageIds, int threshold,
                             const std::deque<int>& recent) {
  std::vector<size_t> above, fresh, all;
  for (size_t row = 0; row < stageIds.size(); ++row) {
    all.push_back(row);
    if (stageIds[row] <= threshold) continue;
    above.push_back(row);
    if (std::ranges::find(recent, stageIds[row]) == recent.end()) fresh.push_back(row);
  }
  return !fresh.empty() ? fresh : !above.empty() ? above : all;
}

std::set<Dealt> NormalDeals(const Deck& deck) {
  std::set<Dealt> deals;
  // Any stage of the pool may come up, whatever was drawn before it.
  const std::vector<size_t> pool = DrawPool(deck.stages, deck.threshold);
  for (const int number : TellingLevels(deck)) {
    const Level level = NormalLevel(deck, number);
    if (level.stage) {
      deals.insert({*level.stage, level.gimmicks});
      continue;
    }
    for (const size_t stage : pool) deals.insert({stage, level.gimmicks});
  }
  return deals;
}

std::set<Dealt> SpecialDeals(const Deck& deck) {
  std::set<Dealt> deals;
  const auto deal = [&](size_t order) {
    const Deck::Order& row = deck.orders[order];
    if (const auto stage = RowOf(deck.stages, row.stageId)) deals.insert({*stage, row.gimmicks});
  };
  for (const Deck::Order& order : deck.orders) {
    if (const Level level = SpecialLevel(deck, order.stageId); level.order) deal(*level.order);
  }
  // Every special number without an order row of its own, and past the order they all are, draws
  // an order row.
  for (const size_t order : DrawPool(OrderIds(deck), deck.threshold)) deal(order);
  return deals;
}

}  // namespace pellow::StageDeal
