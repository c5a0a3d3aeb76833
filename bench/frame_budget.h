// Holds whatever a window shows to the budget of a frame: a multiple of a bare window's frame.
#pragma once

#include <functional>
#include <string>

#include "bare_window.h"
#include "engine/host/app.h"
#include "engine/host/window_host.h"

namespace pellow::bench {

/// Runs some hundred frames as fast as they go, each after `beforeFrame`, in turns with as many of
/// `bare` drawing as many triangles over as large a lit share of the window. Reports their median
/// processor time, of every thread and the renderer's with them, beside the bare one's: on a shared
/// machine a frame now and then waits for a core, and that is no part of its cost. Then their
/// most triangles and draw calls.
void ReportFrameBudget(const std::string& what, engine::App& app, const engine::WindowHost& host,
                       BareWindow& bare, const std::function<void()>& beforeFrame);

}  // namespace pellow::bench
