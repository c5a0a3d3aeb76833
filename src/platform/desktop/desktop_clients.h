// The outside services as a desktop has them. Nothing leaves the machine.
//
// main() or a test makes one right after the App, whose data folder it uses. While it stands, it is
// what Clients::Current() gives.
#pragma once

#include <string>

#include "platform/clients.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_notifications.h"
#include "platform/desktop/house_mediation.h"
#include "platform/desktop/local_analytics.h"

namespace platform {

struct DesktopSettings {
  std::string masterUrl;  ///< Empty, or a file address, while the packaged master data is in use.
  std::string notifier;   ///< The program that shows a due reminder ("notify-send"), if any.
};

class DesktopClients {
 public:
  explicit DesktopClients(const DesktopSettings& settings = {});
  ~DesktopClients();

  HouseMediation mediation;
  AnalyticsJournal journal;
  LocalProductAnalytics productAnalytics;
  LocalAppAnalytics appAnalytics;
  LocalAttribution attribution;
  DesktopNotifications notifications;
  DesktopReview review;
  ControllerHaptics haptics;
  DesktopDevice device;

 private:
  const Clients _clients{mediation,     productAnalytics, appAnalytics, attribution,
                         notifications, review,           haptics,      device};
};

}  // namespace platform
