#include "search/win_search.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <queue>
#include <set>
#include <utility>

namespace pellow::tools {
namespace {

constexpr size_t kMaxPositions = 100'000;

// The guess counts for more than the moves made: the search then heads straight for a win, and
// pays for it with a move or two.
constexpr int kMoveWeight = 2, kDisorderWeight = 3;

struct Node {
  Position position;
  const Node* parent = nullptr;
  Move move;
  int depth = 0;
};

std::vector<Move> PathTo(const Node& goal) {
  std::vector<Move> moves;
  for (const Node* node = &goal; node->parent; node = node->parent) moves.push_back(node->move);
  std::ranges::reverse(moves);
  return moves;
}

}  // namespace

WinSearch SearchWin(const Board& board, Rules rules) {
  std::deque<Node> nodes = {{Position(board, rules)}};
  std::set<Position::Key> seen = {nodes[0].position.GetKey()};

  // The least cost comes first, and of equal costs the newest node.
  std::priority_queue<std::pair<int, size_t>> open;
  open.emplace(0, 0);

  while (!open.empty() && nodes.size() < kMaxPositions) {
    const Node& node = nodes[open.top().second];
    open.pop();
    if (node.position.IsWon()) return {.win = PathTo(node)};

    for (const Move move : node.position.LegalMoves()) {
      Node next{node.position, &node, move, node.depth + 1};
      next.position.Play(move);
      if (!seen.insert(next.position.GetKey()).second) continue;
      const int cost = kMoveWeight * next.depth + kDisorderWeight * next.position.Disorder();
      open.emplace(-cost, nodes.size());
      nodes.push_back(next);
    }
  }
  return {.isExhaustive = open.empty()};
}

std::optional<std::vector<Move>> FindWin(const Board& board, Rules rules) {
  return SearchWin(board, rules).win;
}

std::vector<int> Taps(std::span<const Move> moves) {
  std::vector<int> taps;
  for (const Move move : moves) taps.insert(taps.end(), {move.from, move.to});
  return taps;
}

}  // namespace pellow::tools
