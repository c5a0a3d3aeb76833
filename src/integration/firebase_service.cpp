/*
 * Brings the app-analytics client up in a chain of callbacks: dependencies, initialisation,
 * defaults, fetch, activation. A step that fails ends the chain quietly, and RemoteConfigsReady()
 * then ends by its timer. The callbacks hold a bare `this`, so the service has to outlive them.
 */
#include "integration/firebase_service.h"

#include "engine/core/format.h"
#include "engine/flow/timers.h"
#include "foundation/enum_ext.h"
#include "foundation/globals.h"
#include "platform/clients.h"

namespace pellow {
namespace {

constexpr float kRemoteConfigTimeout = 10;

platform::AppAnalytics& Client() { return platform::Clients::Current().appAnalytics; }

}  // namespace

void FirebaseService::InitFirebaseSDK() {
  Client().CheckDependencies([this](bool available) {
    if (!available) return;
    Client().Initialize();
    InitializeRemoteConfig();
  });
}

void FirebaseService::InitializeRemoteConfig() {
  // Set before the fetch, so that the master environment has a value to read even if the fetch
  // fails.
  Client().SetRemoteDefaults({{GlobalMasterEnv::Key, GlobalMasterEnv::Prd}});
  FetchDataAsync();
}

void FirebaseService::FetchDataAsync() {
  Client().FetchRemoteConfig(std::chrono::seconds(0), [this](bool succeeded) {
    if (!succeeded) return;
    Client().ActivateRemoteConfig([this] {
      GetToken();
      // Set only once the values are active, so that whoever waited does not read the ones from
      // before.
      _isLoadRemoteConfig = true;
    });
  });
}

void FirebaseService::GetToken() { Client().RequestInstallationToken(); }

Task<> FirebaseService::RemoteConfigsReady() {
  // Also true after an earlier timeout, so that only the first wait can cost the full ten seconds.
  if (_isLoadRemoteConfig) co_return;
  Timer(kRemoteConfigTimeout).Subscribe(this, [this] { _isLoadRemoteConfig = true; });
  co_await Until([this] { return _isLoadRemoteConfig; });
}

std::string FirebaseService::GetRemoteConfigValue(const std::string& key) const {
  return Client().RemoteValue(key);
}

void FirebaseService::SendAdEvent(AdsType type) {
  Client().LogEvent(Format("Ads_{0}", EnumExt::GetName(type)));
}

void FirebaseService::SetMasterProperty(const std::string& value) {
  Client().SetUserProperty("target_master", value);
}

void FirebaseService::SetAppVersion(const std::string& value) {
  Client().SetUserProperty("app_version", value);
}

}  // namespace pellow
