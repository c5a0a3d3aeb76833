/*
 * Turns a host setting into a base URL, falling back to a file URL of the package directory.
 */
#include "foundation/launch_settings.h"

#include "engine/core/strings.h"
#include "engine/host/app.h"

namespace pellow {
namespace {

std::string BaseUrl(const std::string& setting) {
  if (!setting.empty()) return setting.substr(0, setting.find_last_not_of('/') + 1);
  const std::string package = std::filesystem::absolute(App::Current().PackageDir());
  // Encoding also escapes the separators, so they are put back.
  return "file://" + ReplaceAll(PercentEncode(package), "%2F", "/");
}

}  // namespace

std::string LaunchSettings::MasterBaseUrl() const { return BaseUrl(masterUrl); }
std::string LaunchSettings::LegalBaseUrl() const { return BaseUrl(legalUrl); }

}  // namespace pellow
