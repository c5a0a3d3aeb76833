// The budgets of a frame, of its logic and of a stage change: the real scene, on the shipped stage
// with the most nuts, played to its end through pointer events.

#include <benchmark/benchmark.h>

#include <chrono>

#include "budget.h"
#include "database/db_model.h"
#include "database/sqlite_helper.h"
#include "engine/core/format.h"
#include "engine/core/scenes.h"
#include "engine/host/headless_host.h"
#include "engine/io/files.h"
#include "foundation/globals.h"
#include "frame_budget.h"
#include "ingame/in_game_model.h"
#include "platform/desktop/desktop_clients.h"
#include "puzzle/presenter/sort_puzzle_presenter.h"
#include "puzzle/view/piece_container_view.h"
#include "search/win_search.h"
#include "services/daily_mission_service.h"
#include "services/stage_content_service.h"
#include "support/temp_dir.h"
#include "templates/templates.h"

namespace pellow::bench {
namespace {

/// A brisk player, whose next nut is in the air before the last has landed.
constexpr int kFramesPerTap = 12;

/// A host whose pointer is worked from here, and whose frames are a sixtieth of a second each,
/// however long they take.
template <class Base>
class Scripted : public Base {
 public:
  using Base::Base;

  std::vector<HostEvent> TakeEvents(bool /*sleep*/) override {
    Base::TakeEvents(false);
    return std::exchange(Events, {});
  }
  float BeginFrame(int /*framesPerSecond*/) override { return 1.f / GlobalParameter::Fps; }

  std::vector<HostEvent> Events;
};

/// The number of nuts in the largest of `stages`, and its id.
template <class Table>
std::pair<int, int> Largest(const Table& stages) {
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

class Player {
 public:
  template <class Base>
  explicit Player(Scripted<Base>& host)
      : _app(host, {.version = "1.0.0",
                    .dataDir = _dataDir.Path(),
                    .packageDir = ExecutableDir() / "package"}),
        _events(host.Events) {
    templates::RegisterAll({});
    Scenes::Load(GlobalSceneName::Loading);
    while (Scenes::ActiveName() != GlobalSceneName::InGame) _app.Step();
    _normal = Largest(DBModel::I()->Game.Stage);
    _special = Largest(DBModel::I()->Game.StageSpecial);
  }

  std::string Name() const {
    return Format("largest stage, {0} nuts", std::max(_normal, _special).first);
  }

  /// Asks for the stage; the next frame builds it.
  void Load() {
    PlayerInfoDTO& profile = *DBModel::I()->Player.PlayerInfo.Value();
    profile.CurrentStageNum = _normal.second;
    profile.PlayerCurrentSpecialStageOrder = _special.second;
    profile.IsSpecialLevel = _special > _normal;
    Scenes::Load(GlobalSceneName::InGame);
  }

  /// Loads the stage and works out how to win it.
  void Begin() {
    Load();
    _app.Step();
    _puzzle = World::FindFirst<SortPuzzlePresenter>();
    const PuzzleDTO& stage = _puzzle->Model()->PuzzleDTO();
    const tools::Board board{stage.ClearPieceCount, stage.StageCache,
                             stage.IsPlateStage ? stage.PlateCache : PuzzleDTO::Grid(),
                             stage.IsHiddenStage, stage.IsInvisibleStage};
    _taps = tools::Taps(tools::FindWin(board).value());
    _frame = 0;
  }

  bool CanInput() const { return _puzzle->CanInput(); }
  bool HasTapsLeft() const { return _frame / kFramesPerTap < std::ssize(_taps); }

  /// Does what the player does in the coming frame.
  void Play() {
    if (!HasTapsLeft() || !CanInput()) return;
    const auto& bolt = *_puzzle->Model()->PieceContainers.at(_taps[_frame / kFramesPerTap]);
    const Vec2 point = Camera::Main()->WorldToScreenPoint(bolt.View()->PieceMoveWaypoint());
    const int beat = _frame++ % kFramesPerTap;
    if (beat < kFramesPerTap - 2) return;
    const bool isPress = beat == kFramesPerTap - 2;
    _events.emplace_back(PointerEvent{isPress ? PointerPhase::Down : PointerPhase::Up, point});
  }

  double TimeFrame() {
    const auto start = std::chrono::steady_clock::now();
    _app.Step();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
  }

  App& GetApp() { return _app; }

 private:
  test::TempDir _dataDir;
  App _app;
  platform::DesktopClients _clients;
  std::vector<HostEvent>& _events;
  std::pair<int, int> _normal, _special;
  Ref<SortPuzzlePresenter> _puzzle;
  std::vector<int> _taps;
  int _frame = 0;
};

void StageFrame(benchmark::State& state) {
  Scripted<WindowHost> host("Pellow", glm::ivec2(540, 960));
  Player player(host);
  player.Begin();
  while (!player.CanInput()) player.GetApp().Step();
  for (auto _ : state)
    ReportFrameBudget(player.Name(), player.GetApp(), host, [&] { player.Play(); });
}
BENCHMARK(StageFrame)->Iterations(1);

void ResultFrame(benchmark::State& state) {
  Scripted<WindowHost> host("Pellow", glm::ivec2(540, 960));
  Player player(host);
  DailyMissionService::I()->SetEnable(true);
  player.Begin();
  while (InGameModel::ResultType != ResultType::Clear) {
    player.Play();
    player.GetApp().Step();
  }
  for (auto _ : state) ReportFrameBudget("result popup", player.GetApp(), host, [] {});
}
BENCHMARK(ResultFrame)->Iterations(1);

void StageLogic(benchmark::State& state) {
  constexpr int kPlays = 5, kFramesAfterClear = 120;
  const auto lastSave = [] {
    return std::filesystem::last_write_time(SQLiteHelper::Define::DatabasePath());
  };
  Scripted<HeadlessHost> host;
  Player player(host);

  std::vector<double> plain, saving;
  const auto frame = [&] {
    const auto before = lastSave();
    player.Play();
    const double milliseconds = player.TimeFrame();
    (lastSave() == before ? plain : saving).push_back(milliseconds);
  };
  for (auto _ : state) {
    for (int play = 0; play < kPlays; ++play) {
      player.Begin();
      while (player.HasTapsLeft()) frame();
      for (int i = 0; i < kFramesAfterClear; ++i) frame();
      if (player.CanInput()) throw std::runtime_error("the taps did not win the stage");
    }
  }
  ReportAtMost(player.Name() + ": logic, 99th percentile", Percentile(plain, 0.99), 0.5, "ms");
  ReportAtMost(player.Name() + ": slowest frame that saves", Percentile(saving, 1), 33, "ms");
}
BENCHMARK(StageLogic)->Iterations(1);

void StageChange(benchmark::State& state) {
  constexpr int kChanges = 20;
  Scripted<WindowHost> host("Pellow", glm::ivec2(540, 960));
  Player player(host);

  std::vector<double> milliseconds;
  for (auto _ : state) {
    for (int change = 0; change < kChanges; ++change) {
      player.Load();
      milliseconds.push_back(player.TimeFrame());
      for (int i = 0; i < 5; ++i) player.GetApp().Step();
    }
  }
  ReportAtMost(player.Name() + ": stage change, drawn", Percentile(milliseconds, 0.5), 50, "ms");
}
BENCHMARK(StageChange)->Iterations(1);

}  // namespace
}  // namespace pellow::bench
