/*
 * Reminders wait in one list, which is gone through when the application's paused stream fires.
 * Those that are due are recorded as shown and handed to an external notifier process; the others
 * go back into the list. A channel must be registered before a reminder that names it is
 * scheduled, or the reminder is dropped.
 */
#include "platform/desktop/desktop_notifications.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <utility>

#include "engine/host/app.h"

namespace platform {
namespace {

/// No shell is involved, so the arguments are only ever arguments.
std::optional<pid_t> Spawn(std::vector<std::string> command) {
  std::vector<char*> arguments;
  // These pointers lead into `command`, so it must stay unchanged until the spawn; the list ends
  // in null, as posix_spawnp requires.
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  pid_t process = 0;
  const int error =
      posix_spawnp(&process, arguments[0], nullptr, nullptr, arguments.data(), environ);
  return error == 0 ? std::optional(process) : std::nullopt;
}

}  // namespace

DesktopNotifications::DesktopNotifications(std::string notifier) : _notifier(std::move(notifier)) {
  engine::App::Current().WhilePaused().Subscribe(_scope, [this] { ShowDue(); });
}

void DesktopNotifications::RegisterChannel(NotificationChannel channel) {
  _channels[channel.id] = channel;
}

void DesktopNotifications::Schedule(Notification notification) {
  if (_channels.contains(notification.channelId)) _scheduled.push_back(std::move(notification));
}

void DesktopNotifications::ShowDue() {
  // With WNOHANG, waitpid gives 0 only while the child still runs; ended ones are reaped here, so
  // they do not stay as zombies.
  std::erase_if(_runningNotifiers,
                [](pid_t process) { return waitpid(process, nullptr, WNOHANG) != 0; });

  const engine::DateTime now = engine::Clock::LocalNow();
  // The list is emptied first because Schedule() appends to it, which could invalidate a loop
  // running over it.
  for (Notification& notification : std::exchange(_scheduled, {})) {
    notification.fireTime <= now ? Show(notification) : Schedule(std::move(notification));
  }
}

void DesktopNotifications::Show(const Notification& notification) {
  _shown.push_back(notification);
  if (_notifier.empty()) return;

  // The double dash keeps a title that begins with a dash from being read as an option.
  const auto process = Spawn({_notifier, "--app-name", _channels.at(notification.channelId).name,
                              "--", notification.title, notification.text});
  if (process) _runningNotifiers.push_back(*process);
}

}  // namespace platform
