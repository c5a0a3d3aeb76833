// The small desktop clients: the machine itself, its controllers, and a store that is not there.
// DesktopClients owns them.
#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>

#include "platform/device.h"

struct addrinfo;

namespace platform {

class DesktopDevice : public Device {
 public:
  explicit DesktopDevice(const std::string& serverUrl);

  /// From TZ, or else from the system; "UTC" when neither says.
  std::string TimeZoneId() const override;
  std::string OperatingSystem() const override;
  std::string Model() const override;
  std::optional<std::string> AdvertisingId() const override { return std::nullopt; }
  /// False when there is a server and no route to it. While its addresses are unknown, as they stay
  /// behind a proxy, it counts as reachable. Nothing is sent, and nothing waited for.
  bool IsReachable() const override;

  /// A flight mode: while it is on, nothing is reachable.
  bool IsOffline = false;

 private:
  /// Not valid without a server; null when the look-up has failed.
  std::shared_future<std::shared_ptr<addrinfo>> _serverAddresses;
};

class ControllerHaptics : public Haptics {
 public:
  void Play(Effect effect) override;
};

/// The request and the flow complete; there is no dialog.
class DesktopReview : public StoreReview {
 public:
  engine::Task<std::optional<Ticket>> Request() override;
  engine::Task<> Launch(Ticket ticket) override;

  int LaunchCount() const { return _launchCount; }

 private:
  int _launchCount = 0;
};

}  // namespace platform
