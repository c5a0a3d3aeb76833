/*
 * Runs the desktop clients against real files, a child process and the machine's sockets. The
 * journal tests send events and read analytics.jsonl back from the Driver's data directory, under
 * a full journal, a full disk, a broken last line or a directory in its place. The notification
 * test puts a script in the notifier's place that records its arguments, and the device test polls
 * until the lack of a route is known.
 */
#include "platform/desktop/desktop_clients.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/strings.h"
#include "engine/io/files.h"
#include "support/driver.h"
#include "support/full_disk.h"

namespace pellow::test {
namespace {

namespace fs = std::filesystem;
using platform::AnalyticsJournal;
using platform::DesktopClients;

TEST(AnalyticsJournal, BeginsAnewWhenItIsFull) {
  const Driver driver;
  DesktopClients clients;
  const fs::path file = driver.DataDir() / "analytics.jsonl";
  for (int i = 0; i < 3; ++i)
    clients.attribution.SendEvent(std::string(AnalyticsJournal::kMaxBytes, 'x'));
  // Each long event fills the journal by itself, so this one begins a new file. Its byte 0xFF is
  // not valid UTF-8 and must not keep the record from being written.
  clients.attribution.SendEvent("no \xff UTF-8");

  EXPECT_THAT(*ReadFile(file), testing::MatchesRegex("\\{[^x\n]*UTF-8\"\\}\n"));
  // Less than twice the limit means that the old file holds one long record: the earlier ones are
  // dropped, not gathered.
  EXPECT_LT(fs::file_size(file.string() + ".1"), 2 * AnalyticsJournal::kMaxBytes);
}

/// The events of the journal, one for each line; a line that is no whole record reads as "?".
std::vector<std::string> EventsIn(const fs::path& file) {
  std::vector<std::string> events;
  for (const std::string& line : engine::Split(ReadFile(file).value_or(""), '\n')) {
    if (line.empty()) continue;
    // With exceptions turned off, a bad line gives a discarded value, which is no object.
    const auto record = nlohmann::json::parse(line, nullptr, false);
    events.push_back(record.is_object() ? record.value("event", "?") : "?");
  }
  return events;
}

TEST(AnalyticsJournal, KeepsNoPartOfARecordThatTheDiskCannotTakeWhole) {
  const Driver driver;
  DesktopClients clients;
  const fs::path file = driver.DataDir() / "analytics.jsonl";
  clients.attribution.SendEvent("Before");
  const std::string before = *ReadFile(file);
  {
    // Room for the start of a record, not for its event.
    const FullDisk full(before.size() + 20);
    clients.attribution.SendEvent("Lost");
  }
  EXPECT_EQ(ReadFile(file), before);

  clients.attribution.SendEvent("After");
  EXPECT_THAT(EventsIn(file), testing::ElementsAre("Before", "After"));
}

TEST(AnalyticsJournal, BeginsARecordOnALineOfItsOwnAfterABrokenOne) {
  const Driver driver;
  DesktopClients clients;
  const fs::path file = driver.DataDir() / "analytics.jsonl";
  clients.attribution.SendEvent("Before");
  std::ofstream(file, std::ios::app) << R"({"time":"2026-12-30T)";

  // The broken line has no newline at its end. A record merely appended would join it, and the two
  // would read as a single "?".
  clients.attribution.SendEvent("After");
  EXPECT_THAT(EventsIn(file), testing::ElementsAre("Before", "?", "After"));
}

TEST(AnalyticsJournal, LetsPlayGoOnWhenItCannotBeWritten) {
  const Driver driver;
  DesktopClients clients;
  fs::create_directory(driver.DataDir() / "analytics.jsonl");
  EXPECT_NO_THROW(clients.attribution.SendEvent("Lost"));
}

TEST(DesktopNotifications, HandsADueReminderToTheNotifierWordForWord) {
  Driver driver;
  const fs::path notifier = driver.DataDir() / "notifier";
  std::ofstream(notifier) << "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.heard\"\n";
  fs::permissions(notifier, fs::perms::owner_all);

  DesktopClients clients({.notifier = notifier});
  clients.notifications.RegisterChannel({.id = "news", .name = "Pellow"});
  clients.notifications.Schedule({.channelId = "unknown", .title = "Never"});
  // The title looks like an option and the text like shell code. Both must arrive unchanged, the
  // title behind a -- that ends the options.
  clients.notifications.Schedule({.channelId = "news", .title = "-1 day", .text = "$(date); 'x'"});
  driver.SetPaused(true);
  // The notifier is a child process; waiting for its exit makes sure that the .heard file is
  // complete before it is read.
  wait(nullptr);

  EXPECT_EQ(clients.notifications.Shown().size(), 1u);
  EXPECT_EQ(ReadFile(notifier.string() + ".heard"), "--app-name|Pellow|--|-1 day|$(date); 'x'|");
}

TEST(DesktopDevice, IsReachableUnlessThereIsKnownToBeNoRoute) {
  for (const char* url : {"", "file:///package", "http://127.0.0.1:1/master", "http://["}) {
    EXPECT_TRUE(platform::DesktopDevice(url).IsReachable()) << url;
  }

  // An ordinary socket may not be connected to the broadcast address, on any machine.
  const platform::DesktopDevice device("http://255.255.255.255/master");
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // The device may answer true until it has learned that there is no route, so the test asks again
  // for up to 30 seconds.
  while (device.IsReachable() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::yield();
  EXPECT_FALSE(device.IsReachable());
}

}  // namespace
}  // namespace pellow::test
