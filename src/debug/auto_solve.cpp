// The automatic solve: the presenters' operations that play the running stage by themselves.
#include <set>

#include "ingame/in_game_presenter.h"
#include "puzzle/solver/solver.h"

namespace pellow {
namespace {

using namespace SortPuzzleSolver;

constexpr int kMaxLoopCount = 200000;

Task<> Pause(float seconds, std::stop_token token) {
  const Wait elapsed = Seconds(seconds);
  co_await Until([&] { return token.stop_requested() || elapsed.await_ready(); });
  if (token.stop_requested()) throw Cancelled();
}

Task<> PutHeldPieceBack(Ref<SortPuzzlePresenter> puzzle, float seconds, std::stop_token token) {
  if (!puzzle->Model()->IsPicking) co_return;
  puzzle->OnTouchPieceContainer(*puzzle->Model()->FromContainer);
  co_await Pause(seconds, token);
}

Rows ColorsOf(const SortPuzzleModel& model) {
  Rows board;
  for (const auto& container : model.PieceContainers) {
    std::vector<int>& row = board.emplace_back();
    for (const PieceModel* piece : container->ContainPieces()) row.push_back(piece->TypeId());
  }
  return board;
}

}  // namespace

Task<> InGamePresenter::Debug_AutoSolve(float touchInterval, std::stop_token cancellationToken) {
  co_await _sortPuzzlePresenter->Debug_AutoSolve(touchInterval, cancellationToken);
}

// A piece that stays in hand means that the game has refused a move, as a short added container
// does. The rest of that plan is void, and a new one is made, unless it would be an old one again.
Task<> SortPuzzlePresenter::Debug_AutoSolve(float touchInterval,
                                            std::stop_token cancellationToken) {
  const SortPuzzleModel& model = *Model();
  std::set<Rows> plannedFrom;
  do {
    for (PieceModel* piece : model.FetchAllActivatingPieces()) piece->RemovePlate();
    OpenAllHiddenPieces();
    co_await PutHeldPieceBack(this, touchInterval, cancellationToken);

    const Rows board = ColorsOf(model);
    if (!plannedFrom.insert(board).second) co_return;
    const Solution plan =
        Solver(model.ClearPieceCount(), board, /*sortBeforeCompare=*/true)
            .Solve(SolveMethod::DFS, kMaxLoopCount, !Stage().IsInvisibleStage, cancellationToken);

    for (const Step& step : plan.steps) {
      co_await Debug_Move(step.from, step.to, touchInterval, cancellationToken);
      co_await Pause(touchInterval, cancellationToken);
      if (model.IsPicking) break;
    }
  } while (model.IsPicking);
}

Task<> SortPuzzlePresenter::Debug_Move(int fromIndex, int toIndex, float touchInterval,
                                       std::stop_token cancellationToken) {
  co_await PutHeldPieceBack(this, touchInterval, cancellationToken);
  OnTouchPieceContainer(*Model()->PieceContainers.at(fromIndex));
  co_await Pause(touchInterval, cancellationToken);
  OnTouchPieceContainer(*Model()->PieceContainers.at(toIndex));
}

}  // namespace pellow
