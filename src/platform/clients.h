// The way from the game to the outside services:
//
//   platform::Clients::Current().device.IsReachable()
//
// A process has one set of clients at a time, owned by main() or by a test. The desktop's set is
// desktop/desktop_clients.h; a phone build would bring its own.
#pragma once

#include "platform/ad_mediation.h"
#include "platform/analytics.h"
#include "platform/device.h"

namespace platform {

struct Clients {
  /// Throws when none are in use.
  static const Clients& Current();
  /// The caller keeps them alive until it passes null.
  static void Use(const Clients* clients);

  AdMediation& mediation;
  ProductAnalytics& productAnalytics;
  AppAnalytics& appAnalytics;
  Attribution& attribution;
  Notifications& notifications;
  StoreReview& review;
  Haptics& haptics;
  Device& device;
};

}  // namespace platform
