// Keeps at most one notice open while the network is away. It lives as long as the process.
#pragma once

#include <functional>

#include "foundation/common_popup.h"
#include "foundation/singleton.h"

namespace pellow {

class OfflinePopupBehaviour : public QXSingletonBehaviour<OfflinePopupBehaviour> {
 public:
  /// Opens the notice when the network is away, and closes it when it is back.
  void ShowPopupWhileNetworkUnreachable();
  /// A game that was started offline is never told again that it is.
  void DisableIfNetworkUnreachable();

  void ShowPopup(std::function<void()> onYes);
  void HidePopup();

 private:
  bool _popupEnabled = true;
  Ref<CommonPopup> _offlinePopup;
};

}  // namespace pellow
