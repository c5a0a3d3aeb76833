#include "search/win_search.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <deque>
#include <queue>
#include <unordered_set>
#include <utility>

namespace pellow::tools {
namespace {

/// How much a move made counts against the guess at the moves still needed. A guess that counts
/// for more heads straight for a win; one that counts for less pays for a shorter win with a
/// wider search.
struct Weights {
  int move, disorder;
};

// A short win costs a move or two more than the shortest.
constexpr Weights kShort = {2, 3};
// Any win will do. Where the same-colour rule is off, nearly every move is legal, and only a
// search that trusts its guess this much finds a win before its memory runs out.
constexpr Weights kAny = {1, 5};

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

/// Best first, by the moves made and the guess at those still needed. Positions are told apart by
/// their keys alone, which merge only positions that play alike, so a search that runs out of
/// positions has seen every one.
WinSearch BestFirst(const Board& board, Rules rules, Weights weights, SearchLimits limits) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  const auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };

  std::deque<Node> nodes = {{Position(board, rules)}};
  std::unordered_set<Position::Key, KeyHash> seen = {nodes[0].position.GetKey()};
  // The least cost comes first, and of equal costs the newest node.
  std::priority_queue<std::pair<int, size_t>> open;
  open.emplace(0, 0);

  WinSearch search;
  for (size_t expanded = 0; !open.empty(); ++expanded) {
    if (nodes.size() >= limits.positions || (expanded % 1024 == 0 && elapsed() > limits.seconds)) {
      break;
    }
    const Node& node = nodes[open.top().second];
    open.pop();
    if (node.position.IsWon()) {
      search.win = PathTo(node);
      break;
    }
    for (const Move move : node.position.LegalMoves()) {
      Node next{node.position, &node, move, node.depth + 1};
      next.position.Play(move);
      if (!seen.insert(next.position.GetKey()).second) continue;
      const int cost = weights.move * next.depth + weights.disorder * next.position.Disorder();
      open.emplace(-cost, nodes.size());
      nodes.push_back(next);
    }
  }
  search.isExhaustive = !search.win && open.empty();
  search.seconds = elapsed();
  search.positions = nodes.size();
  return search;
}

}  // namespace

WinSearch SearchWin(const Board& board, Rules rules, SearchLimits limits) {
  return BestFirst(board, rules, kAny, limits);
}

std::optional<std::vector<Move>> FindWin(const Board& board, Rules rules) {
  return BestFirst(board, rules, kShort, {.positions = 100'000}).win;
}

std::vector<int> Taps(std::span<const Move> moves) {
  std::vector<int> taps;
  for (const Move move : moves) taps.insert(taps.end(), {move.from, move.to});
  return taps;
}

}  // namespace pellow::tools
