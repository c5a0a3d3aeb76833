/*
 * The network check opens a notice whose yes button runs the same check again, so it comes back
 * until the network does; _offlinePopup is set while one is open.
 */
#include "ingame/offline_popup_behaviour.h"

#include "foundation/globals.h"
#include "foundation/popup_manager.h"
#include "platform/clients.h"

namespace pellow {

void OfflinePopupBehaviour::ShowPopupWhileNetworkUnreachable() {
  if (!_popupEnabled || platform::Clients::Current().device.IsReachable()) {
    HidePopup();
  } else if (!_offlinePopup) {
    ShowPopup([this] { ShowPopupWhileNetworkUnreachable(); });
  }
}

void OfflinePopupBehaviour::DisableIfNetworkUnreachable() {
  if (platform::Clients::Current().device.IsReachable()) return;
  _popupEnabled = false;
  HidePopup();
}

void OfflinePopupBehaviour::ShowPopup(std::function<void()> onYes) {
  HidePopup();
  _offlinePopup = QXPopupManager::I()->Create<CommonPopup>(Popup::Common);
  _offlinePopup->Init(GlobalWord::FailDownloadMasterdataTitle,
                      GlobalWord::FailDownloadMasterdataWord);
  _offlinePopup->YesEvent += BindTo(this, [this, onYes = std::move(onYes)] {
    // Hiding empties _offlinePopup first; otherwise the check in onYes would find a notice still
    // open and would not show a new one.
    HidePopup();
    if (onYes) onYes();
  });
  _offlinePopup->Show();
}

void OfflinePopupBehaviour::HidePopup() {
  if (const auto popup = std::exchange(_offlinePopup, {})) popup->Hide();
}

}  // namespace pellow
