#include "dealer/careless_play.h"

#include <set>

#include "engine/core/random.h"
#include "search/position.h"

namespace pellow::tools {
namespace {

/// How much likelier a move onto a nut is than one onto an empty bolt.
constexpr int kMatchAppeal = 4;

bool WinsCarelessly(Position position) {
  std::set<Position::Key> seen = {position.GetKey()};
  std::vector<Move> choices;
  while (!position.IsWon()) {
    choices.clear();
    for (const Move move : position.LegalMoves()) {
      choices.insert(choices.end(), position.IsEmpty(move.to) ? 1 : kMatchAppeal, move);
    }
    for (;;) {
      if (choices.empty()) return false;
      const Move move = choices[engine::Random::Range(0, static_cast<int>(choices.size()))];
      Position next = position;
      next.Play(move);
      if (seen.insert(next.GetKey()).second) {
        position = next;
        break;
      }
      std::erase(choices, move);
    }
  }
  return true;
}

}  // namespace

double CarelessStuckRate(Board board, int games) {
  // On an invisible board even a careless player moves a run whole, one nut after the other.
  board.invisible = false;
  const Position start(board);
  int stuck = 0;
  for (int game = 0; game < games; ++game) stuck += !WinsCarelessly(start);
  return static_cast<double>(stuck) / games;
}

}  // namespace pellow::tools
