/*
 * Answers the game's questions about the device from environment variables, system files and the
 * kernel, with a fallback wherever a source is missing. Reachability is judged without sending
 * anything to the server: the constructor starts one name look-up on a thread of its own, and
 * IsReachable later asks for a route to the addresses found. The haptics pass each effect to the
 * host as a rumble, and the review only counts its launches.
 */
#include "platform/desktop/desktop_device.h"

#include <curl/curl.h>
#include <netdb.h>
#include <sys/socket.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/core/held.h"
#include "engine/core/strings.h"
#include "engine/host/app.h"
#include "engine/io/files.h"

namespace platform {
namespace {

// A file that cannot be read gives the same empty text as an empty one, so callers need a single
// check.
std::string ReadTrimmed(const char* file) {
  return std::string(engine::Trim(engine::ReadFile(file).value_or("")));
}

/// TZ may hold a colon before the id, and either source may name the zone by its file.
std::string ZoneIdIn(std::string_view text) {
  constexpr std::string_view kFolder = "zoneinfo/";
  if (text.starts_with(':')) text.remove_prefix(1);
  // ":/usr/share/zoneinfo/Europe/Paris" loses its colon and then all up to the folder's end, which
  // leaves "Europe/Paris". A plain "Europe/Paris" passes unchanged.
  if (const size_t at = text.find(kFolder); at != text.npos) {
    text.remove_prefix(at + kFolder.size());
  }
  // What still starts with a slash is a file outside the zone folder, whose path tells no id.
  return text.starts_with('/') ? "" : std::string(text);
}

std::string SystemZoneId() {
  std::error_code ignored;
  // Where /etc/localtime is a plain file and not a link, read_symlink reports an error and returns
  // an empty path, so the id comes from /etc/timezone.
  const std::string id =
      ZoneIdIn(std::filesystem::read_symlink("/etc/localtime", ignored).native());
  return id.empty() ? ReadTrimmed("/etc/timezone") : id;
}

utsname Kernel() {
  // Zeroed, so that the fields are empty strings should uname fail.
  utsname kernel{};
  uname(&kernel);
  return kernel;
}

/// Empty for an address that names none.
std::string HostOf(const std::string& url) {
  const engine::Held<CURLU, curl_url_cleanup> parsed(curl_url());
  char* part = nullptr;
  // Guessing the scheme lets an address without one, such as "example.com/data", parse as well.
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME) != CURLUE_OK ||
      curl_url_get(parsed.get(), CURLUPART_HOST, &part, 0) != CURLUE_OK) {
    return "";
  }
  // curl allocated the text, so it is copied before it is freed.
  const std::string host = part;
  curl_free(part);
  // A URL writes an IPv6 host in brackets, which getaddrinfo does not accept: "[::1]" becomes
  // "::1".
  return host.starts_with('[') ? host.substr(1, host.size() - 2) : host;
}

std::shared_ptr<addrinfo> Resolve(const std::string& host) {
  addrinfo wanted{};
  // Without a socket type, getaddrinfo would list each address once for every type.
  wanted.ai_socktype = SOCK_DGRAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), "443", &wanted, &found) != 0) return nullptr;
  // The deleter frees the whole linked list, so it must stay owned while any of its entries is in
  // use.
  return {found, freeaddrinfo};
}

/// Connecting a datagram socket only asks the routing table.
bool HasRouteTo(const addrinfo& address) {
  const int probe = socket(address.ai_family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (probe < 0) return false;
  const bool routed = connect(probe, address.ai_addr, address.ai_addrlen) == 0;
  close(probe);
  return routed;
}

}  // namespace

DesktopDevice::DesktopDevice(const std::string& serverUrl) {
  if (serverUrl.empty() || serverUrl.starts_with("file:")) return;
  // A look-up can take seconds and cannot be called off. It must hold up neither a frame nor the
  // exit.
  std::packaged_task lookUp([host = HostOf(serverUrl)] { return Resolve(host); });
  // The future has to be taken before the task moves into the thread. Unlike one from std::async,
  // it does not wait in its destructor, so the device can go while the look-up still runs.
  _serverAddresses = lookUp.get_future();
  std::thread(std::move(lookUp)).detach();
}

std::string DesktopDevice::TimeZoneId() const {
  const char* setting = std::getenv("TZ");
  // This value of TZ only points back to the system's zone. ZoneIdIn would find no id in it, and
  // the result would be UTC.
  const std::string id = setting && std::string_view(setting) != ":/etc/localtime"
                             ? ZoneIdIn(setting)
                             : SystemZoneId();
  return id.empty() ? "UTC" : id;
}

std::string DesktopDevice::OperatingSystem() const {
  const utsname kernel = Kernel();
  return std::string(kernel.sysname) + " " + kernel.release;
}

std::string DesktopDevice::Model() const {
  const std::string product = ReadTrimmed("/sys/class/dmi/id/product_name");
  return product.empty() ? std::string("PC ") + Kernel().machine : product;
}

bool DesktopDevice::IsReachable() const {
  if (IsOffline) return false;
  // A wait of zero seconds only polls, so a frame is never held up by the look-up.
  const bool isLookedUp =
      _serverAddresses.valid() &&
      _serverAddresses.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  // Without an address there is nothing to test, so the answer is yes: no server was given, the
  // look-up is still running, or it found nothing.
  if (!isLookedUp || !_serverAddresses.get()) return true;

  for (const addrinfo* address = _serverAddresses.get().get(); address;
       address = address->ai_next) {
    // One address with a route is enough; a machine without IPv6 may still reach the server over
    // IPv4.
    if (HasRouteTo(*address)) return true;
  }
  return false;
}

void ControllerHaptics::Play(Effect effect) {
  engine::Host& host = engine::App::Current().GetHost();
  switch (effect) {
    case Effect::Selection: return host.Rumble(0.25f, 0.02f);
    case Effect::MediumImpact: return host.Rumble(0.5f, 0.05f);
    case Effect::HeavyImpact: return host.Rumble(1, 0.1f);
  }
}

engine::Task<std::optional<StoreReview::Ticket>> DesktopReview::Request() {
  // There is a ticket for every request, numbered by the launches so far: 0 until the first
  // Launch, then 1.
  co_return Ticket{_launchCount};
}

engine::Task<> DesktopReview::Launch(Ticket /*ticket*/) {
  ++_launchCount;
  co_return;
}

}  // namespace platform
