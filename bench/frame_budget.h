// Holds whatever a window shows to the budget of a frame: a multiple of a bare window's frame.
#pragma once

#include <functional>
#include <string>

#include "bare_window.h"
#include "engine/host/app.h"
#include "engine/host/window_host.h"

namespace pellow::bench {

/// Runs some hundred frames as fast as they go, each after `beforeFrame`, in turns with as many of
/// `bare` drawing as many triangles. Reports their median time beside the bare one's, and their
/// most triangles and draw calls.
void ReportFrameBudget(const std::string& what, engine::App& app, const engine::WindowHost& host,
                       BareWindow& bare, const std::function<void()>& beforeFrame);

}  // namespace pellow::bench
