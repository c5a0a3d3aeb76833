// The full-screen receiver behind all controls of the puzzle: a press that reaches it was on no
// button, and so belongs to the board.
#pragma once

#include "engine/flow/stream.h"
#include "engine/ui/pointer.h"
#include "foundation/singleton.h"

namespace pellow {

class UIBase : public QXSingletonBehaviour<UIBase>, public PointerReceiver {
 public:
  /// The engine's answers for the primary button, for presses that began on this receiver.
  bool GetMouseButton() const;
  bool GetMouseButtonDown() const;
  bool GetMouseButtonUp() const;

  void OnPointerDown(const PointerData& pointerEventData) override;
  void OnPointerUp(const PointerData& pointerEventData) override;

  Subject<> OnPointerDownEvent, OnPointerUpEvent;

 private:
  void OnLateFrame() override { _isPointerDownFrame = _isPointerUpFrame = false; }

  bool _isPointerDown = false;
  bool _isPointerDownFrame = false;
  bool _isPointerUpFrame = false;
};

}  // namespace pellow
