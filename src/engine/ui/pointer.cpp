/*
 * Hands the frame's pointer and wheel events to the receivers under the pointer. Each pointer
 * event first updates the hovered receiver, then moves the held presses, and only then releases or
 * presses a button, because both of these rely on what is hovered. A press stays with its receiver
 * wherever the pointer goes, until an ancestor claims the drag.
 */
#include "engine/ui/pointer.h"

#include <map>

#include "engine/core/errors.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine::Pointer {
namespace {

/// In canvas units: what a finger wobbles in a tap.
constexpr float kDragThreshold = 12;

/// Receivers are held as the components they are, which may go at any time.
using Receiver = Ref<Component>;

struct Press {
  Receiver receiver;
  PointerData data;
  bool dragging = false, mayClick = true;
};

struct {
  std::map<int, Press> presses;  // By button.
  Receiver hovered;
} state;

Component* ReceiverOn(const Object& object) {
  auto* component = dynamic_cast<Component*>(object.Find<PointerReceiver>());
  return component && component->IsLive() ? component : nullptr;
}

/// The nearest receiver from `object` upwards that passes `test`.
template <class Test>
Component* FindReceiver(const Object* object, Test test) {
  // Stops at the first receiver whose test is true. A test may act as well as ask, as OnWheel
  // does, so those further up are then not called.
  for (; object; object = object->Parent()) {
    Component* component = ReceiverOn(*object);
    if (component && test(dynamic_cast<PointerReceiver&>(*component))) return component;
  }
  return nullptr;
}

void Send(Component* receiver, void (PointerReceiver::*event)(const PointerData&),
          const PointerData& data) {
  if (receiver) Guarded([&] { (dynamic_cast<PointerReceiver&>(*receiver).*event)(data); });
}

bool IsElement(const Object& object) {
  const auto* graphic = object.Find<Graphic>();
  return (graphic && graphic->IsLive() && graphic->BlocksPointer) || ReceiverOn(object);
}

Object* ElementBelow(Object& object, Vec2 point) {
  const auto* group = object.Find<CanvasGroup>();
  // A group that lets the pointer through does so for everything beneath it.
  if (object.IsDestroyed() || (group && !group->BlocksPointer)) return nullptr;
  const auto* rect = object.Find<RectTransform>();
  // Children are skipped along with the masked object, even where their rectangles reach outside
  // the mask.
  if (rect && object.Find<RectMask>() && !rect->ContainsScreenPoint(point)) return nullptr;

  // Later children come first, and all children before the object itself, so the deepest element
  // of the last matching branch wins.
  for (size_t i = object.ChildCount(); i-- > 0;) {
    Object& child = object.Child(i);
    if (!child.IsActive() || child.Find<Canvas>()) continue;
    if (Object* element = ElementBelow(child, point)) return element;
  }
  return rect && IsElement(object) && rect->ContainsScreenPoint(point) ? &object : nullptr;
}

void Hover(const PointerData& data) {
  Component* receiver = FindReceiver(ElementAt(data.position), [](auto&) { return true; });
  if (receiver == state.hovered) return;
  // The new receiver is stored before the old one is told, so the state is already up to date
  // while the handlers run.
  Send(std::exchange(state.hovered, receiver), &PointerReceiver::OnPointerExit, data);
  Send(receiver, &PointerReceiver::OnPointerEnter, data);
}

void OfferDrag(Press& press) {
  // The search starts at the pressed receiver itself, so a control that wants the drag keeps it
  // from a scroller around it.
  Component* claimant = FindReceiver(&press.receiver->GetObject(), [&](PointerReceiver& receiver) {
    return receiver.ClaimsDrag(press.data);
  });
  if (!claimant) return;
  press.mayClick = false;
  if (claimant == press.receiver) return;
  // The old receiver gets its release and the claimant a press, so that each sees a press and a
  // release in pairs. The drag that follows goes to the claimant.
  Send(std::exchange(press.receiver, claimant), &PointerReceiver::OnPointerUp, press.data);
  Send(claimant, &PointerReceiver::OnPointerDown, press.data);
}

void Drag(Press& press, Vec2 position) {
  press.data.delta = position - std::exchange(press.data.position, position);
  if (!press.receiver || press.data.delta == Vec2(0)) return;

  // Converts canvas units to screen pixels: on a screen twice the reference width, 12 units are 24
  // pixels.
  const float threshold = kDragThreshold * Screen::Size().x / kReferenceSize.x;
  // Measured from where the press began, so a slow drag counts too. It is offered once in a press;
  // shorter movements are still sent to the pressed receiver.
  if (!press.dragging && glm::distance(position, press.data.pressPosition) > threshold) {
    press.dragging = true;
    OfferDrag(press);
  }
  Send(press.receiver, &PointerReceiver::OnPointerDrag, press.data);
}

void Release(int button) {
  // Taken out of the map before the handlers run. A release without a press ends here.
  const auto released = state.presses.extract(button);
  if (!released) return;
  const Press& press = released.mapped();
  Send(press.receiver, &PointerReceiver::OnPointerUp, press.data);
  // A click needs the release to be over the receiver that was pressed, and no claimed drag in
  // between.
  if (press.mayClick && press.receiver.Get() == state.hovered) {
    Send(press.receiver, &PointerReceiver::OnPointerClick, press.data);
  }
}

void Deliver(const PointerEvent& event) {
  const PointerData data{event.button, event.position, event.position};
  Hover(data);
  // Runs before the release below, so a receiver gets the last movement before its OnPointerUp.
  for (auto& [button, press] : state.presses) Drag(press, event.position);

  if (event.phase == PointerPhase::Up) Release(event.button);
  if (event.phase == PointerPhase::Down) {
    // A press whose release never arrived must not stay down for ever.
    Send(state.presses[event.button].receiver, &PointerReceiver::OnPointerUp, data);
    state.presses[event.button] = {state.hovered, data};
    Send(state.hovered, &PointerReceiver::OnPointerDown, data);
  }
}

void Deliver(const WheelEvent& event) {
  // Goes outwards from the innermost receiver until one reports that it used the wheel, so an
  // inner control that declines leaves it to an outer one.
  FindReceiver(ElementAt(Input::PointerPosition()),
               [&](PointerReceiver& receiver) { return receiver.OnWheel(event.delta); });
}

}  // namespace

Object* ElementAt(Vec2 screenPoint) {
  const std::vector<Canvas*> canvases = Canvas::InOrder();
  // Backwards through the canvases, so the last in order is asked first.
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    if (Object* element = ElementBelow((*canvas)->GetObject(), screenPoint)) return element;
  }
  return nullptr;
}

void Dispatch() {
  for (const InputEvent& event : Input::Events()) {
    if (const auto* pointer = std::get_if<PointerEvent>(&event)) Deliver(*pointer);
    // Guarded as a whole, because OnWheel is called directly and not through Send.
    if (const auto* wheel = std::get_if<WheelEvent>(&event)) Guarded([&] { Deliver(*wheel); });
  }
}

}  // namespace engine::Pointer
