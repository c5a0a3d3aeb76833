// The reminders that call the player back: one for each row of the master table push, scheduled
// when the application pauses. Process-wide.
#pragma once

#include <string>

#include "foundation/singleton.h"

namespace pellow {

class PushService : public Singleton<PushService> {
 public:
  static constexpr char ChannelId[] = "ear";
  static constexpr char ChannelTitle[] = "Pellow";
  static constexpr char ChannelDesc[] = "Pellow";

  void SetSubscribe(bool isSubscribe);
  /// Schedules the reminders, if the player wants them.
  void SetLocalPush();
  /// Cancels those that are scheduled and removes those that are shown.
  void DeleteLocalPush();

  bool IsPushOnAppealed() const;
  void SetIsPushOnAppealed(bool appealed);

  static void RegisterChannel(const std::string& channel, const std::string& title,
                              const std::string& description);
  /// `elapsedTime` is in seconds from now.
  static void AddSchedule(const std::string& title, const std::string& message, int badgeCount,
                          int elapsedTime, const std::string& channel);
  static void SetAndroidNotification(const std::string& title, const std::string& message,
                                     int badgeCount, int elapsedTime, const std::string& cannelId);
};

}  // namespace pellow
