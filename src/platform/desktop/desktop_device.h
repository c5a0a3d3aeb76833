// The small desktop clients: the machine itself, its controllers, and a store that is not there.
// DesktopClients owns them.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/device.h"

struct addrinfo;

namespace platform {

class DesktopDevice : public Device {
 public:
  explicit DesktopDevice(std::string serverUrl) : _serverUrl(std::move(serverUrl)) {}

  /// From TZ, or else from the system; "UTC" when neither says.
  std::string TimeZoneId() const override;
  std::string OperatingSystem() const override;
  std::string Model() const override;
  std::optional<std::string> AdvertisingId() const override { return std::nullopt; }
  /// Always without a server, and otherwise when there is a route to it. Nothing is sent.
  bool IsReachable() const override;

  /// A flight mode: while it is on, nothing is reachable.
  bool IsOffline = false;

 private:
  std::string _serverUrl;
  /// Looked up once: a look-up without a network can hold the frame for seconds.
  mutable std::shared_ptr<addrinfo> _serverAddresses;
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
