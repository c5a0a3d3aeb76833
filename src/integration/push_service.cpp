/*
 * Turns the rows of the push table into local notifications and keeps the player's choices about
 * them. SetSubscribe() stores the switch and registers the channel, SetLocalPush() reads the
 * switch and schedules, and DeleteLocalPush() clears up. Android 8 and later show a notification
 * only on a registered channel, so the registration has to come before the first reminder fires.
 */
#include "integration/push_service.h"

#include "database/db_model.h"
#include "platform/clients.h"
#include "services/player_service.h"
#include "services/rows.h"

namespace pellow {
namespace {

platform::Notifications& Client() { return platform::Clients::Current().notifications; }

}  // namespace

void PushService::SetSubscribe(bool isSubscribe) {
  PlayerService::I()->SetNoti(isSubscribe);
  // Registered whichever way the switch is turned; the switch itself is checked in SetLocalPush().
  RegisterChannel(ChannelId, ChannelTitle, ChannelDesc);
}

void PushService::SetLocalPush() {
  if (!PlayerService::I()->Noti()) return;
  // Adds to what is already scheduled and cancels nothing, so a caller that repeats this needs
  // DeleteLocalPush() first.
  for (const auto& row : DBModel::I()->Game.Push.Values()) {
    AddSchedule(row->Title, row->Desc, 1, row->Time, ChannelId);
  }
}

void PushService::DeleteLocalPush() {
  Client().CancelScheduled();
  Client().RemoveShown();
}

bool PushService::IsPushOnAppealed() const {
  return OnlyRow(DBModel::I()->Player.PlayerInfo).IsPushOnAppealed;
}

void PushService::SetIsPushOnAppealed(bool appealed) {
  auto& profile = DBModel::I()->Player.PlayerInfo;
  OnlyRow(profile).IsPushOnAppealed = appealed;
  profile.SaveAll();
}

void PushService::RegisterChannel(const std::string& channel, const std::string& title,
                                  const std::string& description) {
  Client().RegisterChannel(
      {channel, title, description, platform::NotificationChannel::Importance::High});
}

void PushService::AddSchedule(const std::string& title, const std::string& message, int badgeCount,
                              int elapsedTime, const std::string& channel) {
  SetAndroidNotification(title, message, badgeCount, elapsedTime, channel);
}

void PushService::SetAndroidNotification(const std::string& title, const std::string& message,
                                         int badgeCount, int elapsedTime,
                                         const std::string& cannelId) {
  // The delay counts from this call: 3600 fires one hour after it.
  Client().Schedule({.channelId = cannelId,
                     .title = title,
                     .text = message,
                     .smallIcon = "icon_small",
                     .fireTime = Clock::LocalNow() + std::chrono::seconds(elapsedTime),
                     .number = badgeCount});
}

}  // namespace pellow
