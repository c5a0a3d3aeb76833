// Small panels for the popup layer: the coins, the keys, and a relay for touches.
#pragma once

#include <string>
#include <vector>

#include "engine/flow/action.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "foundation/prelude.h"

namespace pellow {

// Shows a coin amount; setting the amount and showing the panel are separate steps.
class WalletPanel : public Component {
 public:
  void Init(int64_t coin) { SetCoin(coin); }
  void SetCoin(int64_t coin) { _coin->SetText(std::to_string(coin)); }
  void Show() { GetObject().SetActive(true); }
  void Hide() { GetObject().SetActive(false); }

  // Wired by the template.
  Ref<Text> _coin;
};

// Shows a number of keys as a row of icons, lit from the first one on.
class KeyPanel : public Component {
 public:
  void Init(int key) {
    // SetKey only switches icons on, so without this reset going from 3 keys to 1 would leave
    // three lit.
    ResetKey();
    SetKey(key);
  }
  void ResetKey() {
    for (Object* icon : keys) icon->SetActive(false);
  }
  void SetKey(int key) {
    // Stops at the last icon: 5 keys on 3 icons light 3, and zero or less lights none.
    for (int i = 0; i < key && i < std::ssize(keys); ++i) keys[i]->SetActive(true);
  }
  void Show() { GetObject().SetActive(true); }
  void Hide() { GetObject().SetActive(false); }

  // Wired by the template.
  std::vector<Ref<Object>> keys;
};

class TouchEventPanel : public Component, public PointerReceiver {
 public:
  Action<const PointerData&> BeganEvent, MoveEvent, EndEvent;
  bool IsLock = false;

 private:
  void OnPointerDown(const PointerData& pointer) override { Relay(BeganEvent, pointer); }
  void OnPointerDrag(const PointerData& pointer) override { Relay(MoveEvent, pointer); }
  void OnPointerUp(const PointerData& pointer) override { Relay(EndEvent, pointer); }
  void Relay(const Action<const PointerData&>& event, const PointerData& pointer) const {
    // The lock is read at every event, so one set during a drag also holds back the remaining
    // moves and the end.
    if (!IsLock) event(pointer);
  }
};

}  // namespace pellow
