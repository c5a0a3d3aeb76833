// The budgets of a frame, of its logic and of a stage change: the real scene, on the shipped stage
// with the most nuts, played to its end through pointer events.

#include <benchmark/benchmark.h>

#include "budget.h"
#include "database/sqlite_helper.h"
#include "engine/host/headless_host.h"
#include "frame_budget.h"
#include "ingame/in_game_model.h"
#include "player.h"
#include "services/daily_mission_service.h"

namespace pellow::bench {
namespace {

// The wait for input keeps the stage's opening out of the measured frames, and Play() is handed
// over to be run along with them.
void StageFrame(benchmark::State& state) {
  BareWindow bare(glm::ivec2(540, 960));
  Scripted<WindowHost> host("Pellow", glm::ivec2(540, 960));
  Player player(host);
  player.Begin(player.Largest());
  while (!player.CanInput()) player.GetApp().Step();
  for (auto _ : state)
    ReportFrameBudget(player.NameOfLargest(), player.GetApp(), host, bare, [&] { player.Play(); });
}
BENCHMARK(StageFrame)->Iterations(1);

void ResultFrame(benchmark::State& state) {
  BareWindow bare(glm::ivec2(540, 960));
  Scripted<WindowHost> host("Pellow", glm::ivec2(540, 960));
  Player player(host);
  DailyMissionService::I()->SetEnable(true);
  player.Begin(player.Largest());
  // Play() does nothing once the taps are used up; the steps go on until the game itself declares
  // the win.
  while (InGameModel::ResultType != ResultType::Clear) {
    player.Play();
    player.GetApp().Step();
  }
  for (auto _ : state) ReportFrameBudget("result popup", player.GetApp(), host, bare, [] {});
}
BENCHMARK(ResultFrame)->Iterations(1);

// Sorts frames by whether the database file changed during them, since a saving frame is allowed
// 33 ms and the plain ones 0.5 ms.
void StageLogic(benchmark::State& state) {
  constexpr int kPlays = 5, kFramesAfterClear = 120;
  const auto lastSave = [] {
    return std::filesystem::last_write_time(SQLiteHelper::Define::DatabasePath());
  };
  Scripted<HeadlessHost> host;
  Player player(host);

  std::vector<double> plain, saving;
  const auto frame = [&] {
    // Read before Play() and compared after the step, so a write in either marks the frame as
    // saving; only the step itself is timed.
    const auto before = lastSave();
    player.Play();
    const double milliseconds = player.TimeFrame();
    (lastSave() == before ? plain : saving).push_back(milliseconds);
  };
  for (auto _ : state) {
    for (int play = 0; play < kPlays; ++play) {
      player.Begin(player.Largest());
      while (player.HasTapsLeft()) frame();
      for (int i = 0; i < kFramesAfterClear; ++i) frame();
      // A won stage no longer takes input, so an open board here means that the solution went
      // astray.
      if (player.CanInput()) throw std::runtime_error("the taps did not win the stage");
    }
  }
  // Of 1,000 plain frames, about ten may be slower than the limit.
  ReportAtMost(player.NameOfLargest() + ": logic, 99th percentile", Percentile(plain, 0.99), 0.5,
               "ms");
  ReportAtMost(player.NameOfLargest() + ": slowest frame that saves", Percentile(saving, 1), 33,
               "ms");
}
BENCHMARK(StageLogic)->Iterations(1);

void StageChange(benchmark::State& state) {
  constexpr int kChanges = 20;
  Scripted<WindowHost> host("Pellow", glm::ivec2(540, 960));
  Player player(host);

  std::vector<double> milliseconds;
  for (auto _ : state) {
    for (int change = 0; change < kChanges; ++change) {
      player.Load(player.Largest());
      // Load() only asks for the stage, so the build falls into this one timed frame.
      milliseconds.push_back(player.TimeFrame());
      for (int i = 0; i < 5; ++i) player.GetApp().Step();
    }
  }
  ReportAtMost(player.NameOfLargest() + ": stage change, drawn", Percentile(milliseconds, 0.5), 50,
               "ms");
}
BENCHMARK(StageChange)->Iterations(1);

}  // namespace
}  // namespace pellow::bench
