/*
 * Drives the program step by step: a step waits for the frame, hands the host's events to input,
 * pause and focus handling, and then, unless paused or quitting, advances the clock and runs one
 * frame. Within the frame, input is settled before the hooks run, and drawing comes last. The
 * running instance registers itself in a process-wide pointer, through which other code reaches
 * it.
 */
#include "engine/host/app.h"

#include <stdexcept>

#include "engine/core/clock.h"
#include "engine/core/errors.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "engine/flow/animator.h"
#include "engine/flow/routine.h"
#include "engine/flow/timers.h"
#include "engine/flow/tween.h"
#include "engine/input/input.h"
#include "engine/io/http.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"

namespace engine {
namespace {

App* current = nullptr;

}  // namespace

App::App(Host& host, AppSettings settings) : _host(host), _settings(std::move(settings)) {
  // Throwing before the pointer is set leaves the first application registered, as no destructor
  // runs for the refused one.
  if (current) throw std::logic_error("an application is already running");
  current = this;
}

App::~App() {
  World::Clear();
  Routine::StopAll();
  Tween::DropAll();
  // Cleared last, so what the teardown above runs can still call Current().
  current = nullptr;
}

App& App::Current() {
  if (!current) throw std::logic_error("no application is running");
  return *current;
}

void App::Run() {
  while (!_quitting) Step();
}

void App::Step() {
  // The wait for the frame comes first, so that the frame works on the freshest input.
  const float seconds = _paused ? 0 : _host.BeginFrame(_targetFrameRate);
  for (HostEvent& event : _host.TakeEvents(_paused)) Handle(std::move(event));

  // Events may have changed both flags. In the step that resumes, `seconds` is still 0, so that
  // first frame runs without advancing time.
  if (!_paused && !_quitting) {
    Clock::Advance(seconds);
    RunFrame();
  }
  if (_paused) _whilePaused.Publish();
  if (_quitting) SetPaused(true);
  RethrowStartError();
}

void App::Handle(HostEvent event) {
  if (auto* input = std::get_if<InputEvent>(&event)) Input::Enqueue(std::move(*input));
  if (const auto* pause = std::get_if<PauseEvent>(&event)) SetPaused(pause->paused);
  if (const auto* focus = std::get_if<FocusEvent>(&event)) World::CallFocusHooks(focus->focused);
  if (std::holds_alternative<QuitEvent>(event)) Quit();
}

void App::SetPaused(bool paused) {
  // The exchange stores the new value and compares the old one, so two pauses in a row suspend the
  // audio and call the hooks once.
  if (paused == std::exchange(_paused, paused)) return;
  _host.Audio().SetSuspended(paused);
  World::CallPauseHooks(paused);
}

void App::RunFrame() {
  Input::BeginFrame();
  Canvas::FitAll();
  Pointer::Dispatch();

  World::CallStartHooks();
  World::CallFrameHooks();
  Ticks::Frame();

  HttpRequest::PollAll();
  Routine::ResumeAll();
  Ticks::Timers();
  Tween::AdvanceAll();
  Animator::AdvanceAll();

  World::CallLateFrameHooks();
  Ticks::LateFrame();
  ParticleSystem::AdvanceAll();

  World::FinishDestruction();
  Scenes::FinishPendingLoad();

  _host.Draw();
  _hasDrawn = true;
}

}  // namespace engine
