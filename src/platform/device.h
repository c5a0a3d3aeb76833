// What the game needs of the device and its operating system: facts, haptics, reminders and the
// store's review prompt.
#pragma once

#include <optional>
#include <string>

#include "engine/core/clock.h"
#include "engine/flow/task.h"

namespace platform {

class Device {
 public:
  virtual ~Device() = default;

  /// As the time-zone database has it: "Europe/Paris".
  virtual std::string TimeZoneId() const = 0;
  virtual std::string OperatingSystem() const = 0;
  virtual std::string Model() const = 0;
  virtual std::optional<std::string> AdvertisingId() const = 0;
  /// Whether there is a way to the internet; not whether anyone answers.
  virtual bool IsReachable() const = 0;
};

class Haptics {
 public:
  enum class Effect { Selection, MediumImpact, HeavyImpact };

  virtual ~Haptics() = default;

  /// On the device, or as a plain vibration where it cannot, and on every connected controller.
  virtual void Play(Effect effect) = 0;
};

struct NotificationChannel {
  enum class Importance { Low = 2, Default, High };

  std::string id, name, description;
  Importance importance = Importance::Default;
};

struct Notification {
  std::string channelId, title, text, smallIcon;
  engine::DateTime fireTime;
  int number = 0;
};

class Notifications {
 public:
  virtual ~Notifications() = default;

  virtual void RegisterChannel(NotificationChannel channel) = 0;
  /// One on a channel that is not registered is never shown.
  virtual void Schedule(Notification notification) = 0;
  virtual void CancelScheduled() = 0;
  virtual void RemoveShown() = 0;
};

class StoreReview {
 public:
  /// What the store hands out for one run of its flow.
  struct Ticket {
    int id = 0;
  };

  virtual ~StoreReview() = default;

  /// Nothing when the store reports an error.
  virtual engine::Task<std::optional<Ticket>> Request() = 0;
  /// Ends with the flow, whether or not the store has shown its dialog.
  virtual engine::Task<> Launch(Ticket ticket) = 0;
};

}  // namespace platform
