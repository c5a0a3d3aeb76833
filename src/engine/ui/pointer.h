// Pointer events for the interface: the front-most element takes them.
//
// An element is the rectangle of an object with a live PointerReceiver, or with a graphic that
// blocks the pointer. The event goes to the receiver on that object, or to the nearest one above.
// Whoever gets a press also gets its drags and its release, wherever they happen.
#pragma once

#include "engine/core/object.h"

namespace engine {

/// Positions are in screen pixels.
struct PointerData {
  int button = 0;
  Vec2 position{0};
  Vec2 pressPosition{0};
  Vec2 delta{0};  ///< Since the event before.
};

/// A second base for a component whose object has a rectangle below a canvas.
class PointerReceiver {
 public:
  virtual void OnPointerDown(const PointerData& /*pointer*/) {}
  virtual void OnPointerDrag(const PointerData& /*pointer*/) {}
  virtual void OnPointerUp(const PointerData& /*pointer*/) {}
  /// After the release, when that was over the receiver too.
  virtual void OnPointerClick(const PointerData& /*pointer*/) {}
  virtual void OnPointerEnter(const PointerData& /*pointer*/) {}
  virtual void OnPointerExit(const PointerData& /*pointer*/) {}

  /// Asked from the pressed receiver upwards, once a press has become a drag. One that claims it
  /// gets a press of its own; the first receiver gets its release, and nobody a click.
  virtual bool ClaimsDrag(const PointerData& /*pointer*/) const { return false; }
  /// In notches. Goes upwards until a receiver answers true.
  virtual bool OnWheel(Vec2 /*delta*/) { return false; }

 protected:
  ~PointerReceiver() = default;
};

namespace Pointer {

/// The front-most element at a point of the screen, or null.
Object* ElementAt(Vec2 screenPoint);

/// For the App: delivers this frame's events.
void Dispatch();

}  // namespace Pointer
}  // namespace engine
