// Holds whatever a window shows to the budget of a frame.
#pragma once

#include <functional>
#include <string>

#include "engine/host/app.h"
#include "engine/host/window_host.h"

namespace pellow::bench {

/// Runs some hundred frames as fast as they go, each after `beforeFrame`, and reports their median
/// time and their most triangles and draw calls.
void ReportFrameBudget(const std::string& what, engine::App& app, const engine::WindowHost& host,
                       const std::function<void()>& beforeFrame);

}  // namespace pellow::bench
