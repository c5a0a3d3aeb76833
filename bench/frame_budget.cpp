#include "frame_budget.h"

#include <algorithm>
#include <chrono>

#include "budget.h"

namespace pellow::bench {

void ReportFrameBudget(const std::string& what, engine::App& app, const engine::WindowHost& host,
                       const std::function<void()>& beforeFrame) {
  constexpr int kFrames = 300, kUnpaced = 10'000;
  std::vector<double> milliseconds;
  engine::DrawStats most;
  for (int frame = 0; frame < kFrames; ++frame) {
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
  ReportAtMost(what + ": median frame", Percentile(milliseconds, 0.5), 16.7, "ms");
  ReportAtMost(what + ": triangles", most.triangles, 50'000, "");
  ReportAtMost(what + ": draw calls", most.drawCalls, 60, "");
}

}  // namespace pellow::bench
