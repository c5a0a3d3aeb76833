// Reminders on a desktop. The schedule lives as long as the process, and one that falls due while
// the application is paused goes to the desktop's notifier. DesktopClients owns it.
#pragma once

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/lifetime.h"
#include "platform/device.h"

namespace platform {

class DesktopNotifications : public Notifications {
 public:
  /// `notifier` takes the arguments of notify-send. It may be empty, or not installed.
  explicit DesktopNotifications(std::string notifier);

  void RegisterChannel(NotificationChannel channel) override;
  void Schedule(Notification notification) override;
  void CancelScheduled() override { _scheduled.clear(); }
  /// What the desktop has put on the screen is the desktop's to take down.
  void RemoveShown() override { _shown.clear(); }

  const std::vector<Notification>& Scheduled() const { return _scheduled; }
  const std::vector<Notification>& Shown() const { return _shown; }

 private:
  void ShowDue();
  void Show(const Notification& notification);

  std::string _notifier;
  std::map<std::string, NotificationChannel> _channels;
  std::vector<Notification> _scheduled, _shown;
  std::vector<pid_t> _runningNotifiers;
  engine::Scope _scope;
};

}  // namespace platform
