#include "frame_budget.h"

#include <fmt/core.h>

#include <algorithm>

#include "budget.h"
#include "engine/core/screen.h"
#include "lit_share.h"

namespace pellow::bench {

namespace {

// The design's 1.5 times a bare window, as a multiple of this one: it was set against a bare window
// that drew with the game's own shaders and passes over the whole window, and side by side, for
// the board of 72 nuts, that one took 3.1 times the processor time of this plain one. A frame that
// costs half as much again as the board does now misses it; a change of a tenth shows when the
// build is timed against the commit before it.
constexpr double kTimesBare = 1.5 * 3.1;

}  // namespace

void ReportFrameBudget(const std::string& what, engine::App& app, const engine::WindowHost& host,
                       BareWindow& bare, const std::function<void()>& beforeFrame) {
  constexpr int kTurns = 6, kFramesATurn = 50, kUnpaced = 10'000;
  std::vector<double> milliseconds, bareMilliseconds;
  engine::DrawStats most;
  BareScene scene;
  for (int turn = 0; turn < kTurns; ++turn) {
    for (int frame = 0; frame < kFramesATurn; ++frame) {
      app.SetTargetFrameRate(kUnpaced);
      beforeFrame();
      milliseconds.push_back(ProcessorMilliseconds([&] { app.Step(); }));
      most = {std::max(most.triangles, host.LastFrame().triangles),
              std::max(most.drawCalls, host.LastFrame().drawCalls)};
    }
    // The most that the frames have drawn, as the triangles are.
    scene.triangles = static_cast<int>(most.triangles);
    scene.litShare = std::max(
        scene.litShare, LitShare(engine::BuildDrawList(), glm::ivec2(engine::Screen::Size())));
    const std::vector<double> bareTurn = bare.Frames(scene, kFramesATurn);
    bareMilliseconds.insert(bareMilliseconds.end(), bareTurn.begin(), bareTurn.end());
  }
  const double bareMedian = Percentile(bareMilliseconds, 0.5);
  ReportAtMost(
      what + ": median frame", Percentile(milliseconds, 0.5), kTimesBare * bareMedian,
      "processor ms",
      TimesBare(kTimesBare, bareMedian, "ms") + fmt::format(", {:.0f}% lit", 100 * scene.litShare));
  ReportAtMost(what + ": triangles", most.triangles, 50'000, "");
  ReportAtMost(what + ": draw calls", most.drawCalls, 60, "");
}

}  // namespace pellow::bench
