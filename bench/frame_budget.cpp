#include "frame_budget.h"

#include <algorithm>
#include <chrono>

#include "budget.h"

namespace pellow::bench {

void ReportFrameBudget(const std::string& what, engine::App& app, const engine::WindowHost& host,
                       BareWindow& bare, const std::function<void()>& beforeFrame) {
  constexpr int kTurns = 6, kFramesATurn = 50, kUnpaced = 10'000;
  constexpr double kTimesBare = 1.5;
  std::vector<double> milliseconds, bareMilliseconds;
  engine::DrawStats most;
  for (int turn = 0; turn < kTurns; ++turn) {
    for (int frame = 0; frame < kFramesATurn; ++frame) {
      app.SetTargetFrameRate(kUnpaced);
      beforeFrame();
      const auto start = std::chrono::steady_clock::now();
      app.Step();
      const std::chrono::duration<double, std::milli> taken =
          std::chrono::steady_clock::now() - start;
      milliseconds.push_back(taken.count());
      most = {std::max(most.triangles, host.LastFrame().triangles),
              std::max(most.drawCalls, host.LastFrame().drawCalls)};
    }
    const std::vector<double> bareTurn = bare.Frames(most.triangles, kFramesATurn);
    bareMilliseconds.insert(bareMilliseconds.end(), bareTurn.begin(), bareTurn.end());
  }
  const double bareMedian = Percentile(bareMilliseconds, 0.5);
  ReportAtMost(what + ": median frame", Percentile(milliseconds, 0.5), kTimesBare * bareMedian,
               "ms", TimesBare(kTimesBare, bareMedian, "ms"));
  ReportAtMost(what + ": triangles", most.triangles, 50'000, "");
  ReportAtMost(what + ": draw calls", most.drawCalls, 60, "");
}

}  // namespace pellow::bench
