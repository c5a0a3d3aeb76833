// Turns pauses and changes of focus into one stream. Its scene owns it.
#pragma once

#include <utility>

#include "engine/core/component.h"
#include "engine/flow/stream.h"
#include "foundation/prelude.h"

namespace pellow {

class ApplicationBackgroundObserver : public Component {
 public:
  /// True on going to the background, false on coming back.
  Stream<bool> OnChangedBackgroundStatus() const { return _onChangedBackgroundStatus; }

  void ChangeBackgroundStatus(bool isBackground) {
    if (isBackground == std::exchange(_isBackground, isBackground)) return;
    _onChangedBackgroundStatus.Publish(isBackground);
  }

 protected:
  void OnPause(bool paused) override { ChangeBackgroundStatus(paused); }
  void OnFocus(bool focused) override { ChangeBackgroundStatus(!focused); }

 private:
  bool _isBackground = false;
  Subject<bool> _onChangedBackgroundStatus;
};

}  // namespace pellow
