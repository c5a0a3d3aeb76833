// The budgets of the whole process: its launch, its memory, and its rest while it is minimised.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>
#include <tuple>

#include "budget.h"
#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/host/window_host.h"
#include "engine/io/files.h"
#include "foundation/popup_manager.h"
#include "player.h"
#include "real/computer.h"

namespace pellow::bench {
namespace {

using namespace std::chrono_literals;
using test::Computer;
using test::Process;

constexpr glm::ivec2 kScreen{540, 960};
/// What the bare window of a launch draws, over half its pixels: more than the largest stage does.
constexpr int kBareTriangles = 36'000;
/// The design's multiples of a bare launch were set against one that started the engine and read
/// the package; side by side, that one took 1.35 times as long as this one, to its first frame.
constexpr double kFormerBareLaunch = 1.35;

/// These files have no size, which ReadFile() goes by.
std::string ProcessFile(pid_t process, const char* name) {
  std::ifstream file(Format("/proc/{0}/{1}", process, name));
  return {std::istreambuf_iterator(file), {}};
}

/// `field` is "VmRSS:" for the resident memory, and "VmHWM:" for the most that it has been.
double Megabytes(pid_t process, const std::string& field) {
  const std::string status = ProcessFile(process, "status");
  return std::stod(status.substr(status.find(field) + field.size())) / 1024;
}

/// Of all its threads.
double ProcessorSecondsSoFar(pid_t process) {
  constexpr int kUserTicks = 13, kSystemTicks = 14;
  const std::vector<std::string> fields = Split(ProcessFile(process, "stat"), ' ');
  return (std::stod(fields.at(kUserTicks)) + std::stod(fields.at(kSystemTicks))) /
         static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// Returns once the first stage is on the screen. A stage reports its start while it is being
/// built, so the next picture is its first.
std::unique_ptr<Process> Launch(const Computer& computer) {
  const int starts = computer.CountEvents("Start:0001");
  auto game = computer.Start();
  Computer::Await(*game, "the stage", [&] { return computer.CountEvents("Start:0001") > starts; });
  const std::vector<uint32_t> loading = computer.desktop.Picture();
  Computer::Await(*game, "its picture", [&] { return computer.desktop.Picture() != loading; });
  return game;
}

double TimeLaunch(const Computer& computer) {
  std::unique_ptr<Process> game;
  const double seconds = WallMilliseconds([&] { game = Launch(computer); }) / 1000;
  computer.Close(*game);
  return seconds;
}

/// From the start of the bench's own bare program to its first frame on the screen, on a computer
/// of its own: it opens a window, makes a context and draws a frozen scene, and shares nothing
/// with the game's start beyond SDL and OpenGL.
double TimeBareLaunch() {
  const Computer computer(ExecutableDir() / "pellow_bare", kScreen);
  const std::vector<uint32_t> empty = computer.desktop.Picture();
  std::unique_ptr<Process> bare;
  const double seconds =
      WallMilliseconds([&] {
        bare = computer.Start({Format("--triangles={0}", kBareTriangles), "--lit=0.5"});
        Computer::Await(*bare, "the bare window",
                        [&] { return bare->Output().starts_with("drawn"); });
        Computer::Await(*bare, "its picture", [&] { return computer.desktop.Picture() != empty; });
      }) /
      1000;
  computer.Close(*bare);
  return seconds;
}

// Each computer is new, so a first launch finds no data folder. In turns with a bare window, so
// that a busy moment of the machine falls on both.
void Launches(benchmark::State& state) {
  std::vector<double> bare, first, later;
  for (auto _ : state) {
    bare.push_back(TimeBareLaunch());
    const Computer computer(ExecutableDir() / "pellow", kScreen);
    first.push_back(TimeLaunch(computer));
    later.push_back(TimeLaunch(computer));
  }
  const double bareFirstFrame = Percentile(bare, 0.5);
  for (const auto& [what, launches, times] :
       {std::tuple("first launch, to the first stage on screen", first, 3.3 * kFormerBareLaunch),
        std::tuple("later launch, to the first stage on screen", later, 2.0 * kFormerBareLaunch)}) {
    ReportAtMost(what, Percentile(launches, 0.5), times * bareFirstFrame, "s",
                 TimesBare(times, bareFirstFrame, "s"));
  }
}
BENCHMARK(Launches)->Iterations(5);

void Minimized(benchmark::State& state) {
  constexpr std::chrono::duration<double> kWatched = 5s;
  const Computer computer(ExecutableDir() / "pellow", kScreen);
  const auto game = Launch(computer);
  for (auto _ : state) {
    computer.desktop.SetMinimized(true);
    std::this_thread::sleep_for(1s);
    const double before = ProcessorSecondsSoFar(game->Id());
    std::this_thread::sleep_for(kWatched);
    const double share = (ProcessorSecondsSoFar(game->Id()) - before) / kWatched.count();
    ReportAtMost("minimised: processor time", share * 100, 1, "% of a core");
  }
}
BENCHMARK(Minimized)->Iterations(1);

/// Draws only now and then: often enough for everything to reach the renderer, and seldom enough
/// to get through hundreds of stages.
class Glancing : public WindowHost {
 public:
  using WindowHost::WindowHost;

  void Draw() override {
    const bool showsPopup = QXPopupManager::I() && QXPopupManager::I()->PopupCount() > 0;
    if (Clock::Frame() % (showsPopup ? 30 : 200) == 0) WindowHost::Draw();
  }
};

/// As far as its result, which is then dismissed.
void WinStage(Player& player, int number) {
  constexpr int kFramesOfResult = 330;
  player.Begin({number});
  for (; player.HasTapsLeft(); player.GetApp().Step()) player.Play();
  for (int i = 0; i < kFramesOfResult; ++i) player.GetApp().Step();
  if (QXPopupManager::I()->PopupCount() == 0) throw std::runtime_error("a stage was not won");
  QXPopupManager::I()->RemoveAll();
}

void Memory(benchmark::State& state) {
  // The first stages fill the caches, with every kind of stage; the two tutorials are left out.
  constexpr int kFirst = 3, kFirstMeasured = 31, kMeasured = 300;
  Scripted<Glancing> host("Pellow", kScreen);
  Player player(host);
  player.FramesPerTap = 20;  // A plate needs that long to go.

  int number = kFirst;
  while (number < kFirstMeasured) WinStage(player, number++);
  const double before = Megabytes(getpid(), "VmRSS:");
  for (auto _ : state) {
    while (number < kFirstMeasured + kMeasured) WinStage(player, number++);
  }
  ReportAtMost("resident memory, at its highest", Megabytes(getpid(), "VmHWM:"), 200, "MB");
  ReportAtMost("growth over 300 stages", Megabytes(getpid(), "VmRSS:") - before, 2, "MB");
}
BENCHMARK(Memory)->Iterations(1);

}  // namespace
}  // namespace pellow::bench
