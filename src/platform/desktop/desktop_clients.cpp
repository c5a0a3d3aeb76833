/*
 * Builds the desktop services on files in the App's data folder, so the App must exist first, and
 * registers them for as long as the object lives.
 */
#include "platform/desktop/desktop_clients.h"

#include "engine/host/app.h"

namespace platform {
namespace {

std::filesystem::path DataFile(const char* name) { return engine::App::Current().DataDir() / name; }

constexpr char kRemoteConfigFile[] = "remote-config.json";

}  // namespace

DesktopClients::DesktopClients(const DesktopSettings& settings)
    : journal(DataFile("analytics.jsonl")),
      productAnalytics(journal, DataFile(kRemoteConfigFile)),
      appAnalytics(journal, DataFile(kRemoteConfigFile)),
      attribution(journal),
      notifications(settings.notifier),
      device(settings.masterUrl) {
  // Comes last, when every service that it hands out has been built.
  Clients::Use(&_clients);
}

DesktopClients::~DesktopClients() { Clients::Use(nullptr); }

}  // namespace platform
