// The window's twin without a window: events are handed to it, every frame is one fixed step of
// the clock, and what it is asked to do to the outside it only writes down.
#pragma once

#include <utility>

#include "engine/audio/silent_output.h"
#include "engine/host/host.h"

namespace engine {

class HeadlessHost : public Host {
 public:
  void Post(HostEvent event) { _events.push_back(std::move(event)); }

  std::vector<HostEvent> TakeEvents(bool /*sleep*/) override { return std::exchange(_events, {}); }
  float BeginFrame(int framesPerSecond) override { return 1.f / framesPerSecond; }
  void Draw() override {}
  SilentOutput& Audio() override { return _audio; }
  void OpenUrl(const std::string& url) override { OpenedUrls.push_back(url); }
  void Rumble(float strength, float /*seconds*/) override { Rumbles.push_back(strength); }

  std::vector<std::string> OpenedUrls;
  std::vector<float> Rumbles;

 private:
  std::vector<HostEvent> _events;
  SilentOutput _audio;
};

}  // namespace engine
