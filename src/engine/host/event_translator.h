// Turns SDL's events into the engine's. The window host owns it.
#pragma once

#include <optional>
#include <vector>

#include "engine/host/host.h"

union SDL_Event;

namespace engine {

class EventTranslator {
 public:
  /// Where the screen lies in the window: all in the window's own points, from its top left.
  void SetLayout(Vec2 windowSize, Rect screen);

  /// Appends what `event` means to the engine, if anything.
  void Translate(const SDL_Event& event, std::vector<HostEvent>& events);

 private:
  Vec2 ToScreen(Vec2 windowPoint) const;
  void TranslateFinger(const SDL_Event& event, std::vector<HostEvent>& events);

  Vec2 _windowSize{1};
  Rect _screen{0, 0, 1, 1};
  /// The finger that is the pointer until it is lifted.
  std::optional<int64_t> _leadingFinger;
};

}  // namespace engine
