// Starts the app-analytics client and reads its remote configuration. Process-wide.
#pragma once

#include <string>

#include "integration/analytics_service.h"

namespace pellow {

class FirebaseService : public Singleton<FirebaseService>, public Lifetime {
 public:
  void InitFirebaseSDK();
  void InitializeRemoteConfig();
  void FetchDataAsync();
  void GetToken();

  /// Waits for the remote configuration, for ten seconds at most.
  Task<> RemoteConfigsReady();
  /// The fetched value, else the default, else "".
  std::string GetRemoteConfigValue(const std::string& key) const;

  void SendAdEvent(AdsType type);
  void SetMasterProperty(const std::string& value);
  void SetAppVersion(const std::string& value);

 private:
  bool _isLoadRemoteConfig = false;
};

}  // namespace pellow
