/*
 * Steps the game up to its InGame scene, picks the largest stage, and plays stages by queueing
 * pointer events for the host to hand over. Begin() comes before Play() and CanInput(), since it
 * finds the presenter and works out the taps. Play() goes before the step that is to see its
 * event.
 */
#include "player.h"

#include "budget.h"
#include "database/db_model.h"
#include "engine/core/format.h"
#include "engine/core/scenes.h"
#include "engine/io/files.h"
#include "engine/render/camera.h"
#include "puzzle/view/piece_container_view.h"
#include "search/win_search.h"
#include "services/stage_content_service.h"
#include "templates/templates.h"

namespace pellow::bench {
namespace {

/// The number of nuts in the largest of `stages`, and its id.
template <class Table>
std::pair<int, int> LargestOf(const Table& stages) {
  // Pairs compare by nuts first, then by id, so of equally large stages the highest id wins. An
  // empty table gives {0, 0}.
  std::pair<int, int> largest;
  for (const auto& stage : stages.Values()) {
    int nuts = 0;
    for (const auto& bolt : StageContentService::I()->GetStageContents(stage->ContentId)) {
      nuts += std::ranges::count_if(bolt, [](int color) { return color > 0; });
    }
    largest = std::max(largest, {nuts, stage->StageId});
  }
  return largest;
}

}  // namespace

Player::Player(Host& host, std::vector<HostEvent>& events)
    : _app(host, {.version = PELLOW_VERSION,
                  .dataDir = _dataDir.Path(),
                  .packageDir = ExecutableDir() / "package"}),
      _events(events) {
  templates::RegisterAll({});
  Scenes::Load(GlobalSceneName::Loading);
  while (Scenes::ActiveName() != GlobalSceneName::InGame) _app.Step();

  const auto normal = LargestOf(DBModel::I()->Game.Stage);
  const auto special = LargestOf(DBModel::I()->Game.StageSpecial);
  // On a full tie std::max keeps the normal stage, and the strict comparison below agrees.
  std::tie(_mostNuts, _largest.number) = std::max(normal, special);
  _largest.isSpecial = special > normal;
}

std::string Player::NameOfLargest() const { return Format("largest stage, {0} nuts", _mostNuts); }

void Player::Load(Stage stage) {
  constexpr int kPastTheTutorials = 100;
  PlayerInfoDTO& profile = *DBModel::I()->Player.PlayerInfo.Value();
  profile.CurrentStageNum = stage.isSpecial ? kPastTheTutorials : stage.number;
  profile.PlayerCurrentSpecialStageOrder = stage.number;
  profile.IsSpecialLevel = stage.isSpecial;
  Scenes::Load(GlobalSceneName::InGame);
}

void Player::Begin(Stage stage) {
  Load(stage);
  // This step builds the scene; before it, the search could not find the new stage's presenter.
  _app.Step();
  _puzzle = World::FindFirst<SortPuzzlePresenter>();
  const PuzzleDTO& dealt = _puzzle->Model()->PuzzleDTO();
  const tools::Board board = StageSetup::SetUp(dealt.ClearPieceCount, 0, dealt.StageCache,
                                               dealt.IsPlateStage ? &dealt.PlateCache : nullptr,
                                               dealt.IsHiddenStage, dealt.IsInvisibleStage);
  _taps = tools::Taps(tools::FindWin(board).value());
  _frame = 0;
}

void Player::Play() {
  // While input is closed _frame stands still, so a tap is delayed, not lost.
  if (!HasTapsLeft() || !CanInput()) return;
  const auto& bolt = *_puzzle->Model()->PieceContainers.at(_taps[_frame / FramesPerTap]);
  const Vec2 point = Camera::Main()->WorldToScreenPoint(bolt.View()->PieceMoveWaypoint());
  // At 12 frames to a tap, beats 0 to 9 wait, 10 presses and 11 releases, and frame 12 starts the
  // next tap. A press needs FramesPerTap to be at least 2.
  const int beat = _frame++ % FramesPerTap;
  if (beat < FramesPerTap - 2) return;
  const bool isPress = beat == FramesPerTap - 2;
  _events.emplace_back(PointerEvent{isPress ? PointerPhase::Down : PointerPhase::Up, point});
}

double Player::TimeFrame() {
  return WallMilliseconds([&] { _app.Step(); });
}

}  // namespace pellow::bench
