// What the game needs of the three services that learn what the player does. None of them reports
// a failure to send. Callbacks run on the main thread, perhaps before their call has returned.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/ad_mediation.h"

namespace platform {

using TextMap = std::map<std::string, std::string>;

class ProductAnalytics {
 public:
  virtual ~ProductAnalytics() = default;

  virtual void Initialize() = 0;
  virtual void TrackImpressions(AdMediation& mediation) = 0;

  /// Fires at once for a subscriber who comes after the configuration has.
  virtual engine::Stream<> OnRemoteConfigUpdated() const = 0;
  virtual bool IsRemoteConfigReady() const = 0;
  virtual std::optional<std::string> RemoteValue(const std::string& key) const = 0;
  /// The player's group in an A/B test; empty outside one.
  virtual std::string VariantId() const = 0;

  virtual void SendDesignEvent(const std::string& name, std::optional<double> value = {}) = 0;
  /// `number` is 1, 2 or 3.
  virtual void SetCustomDimension(int number, const std::string& value) = 0;
};

class AppAnalytics {
 public:
  // The standard parameters of an event.
  static constexpr char kGroupId[] = "group_id";
  static constexpr char kContentType[] = "content_type";

  virtual ~AppAnalytics() = default;

  /// Checks, and mends where it can, what the client depends on.
  virtual void CheckDependencies(std::function<void(bool available)> done) = 0;
  /// Brings up the default instance, once the dependencies are available.
  virtual void Initialize() = 0;
  virtual void RequestInstallationToken() = 0;

  virtual void SetRemoteDefaults(TextMap defaults) = 0;
  /// What is fetched counts only once it has been activated.
  virtual void FetchRemoteConfig(std::chrono::seconds cacheAge,
                                 std::function<void(bool succeeded)> done) = 0;
  virtual void ActivateRemoteConfig(std::function<void()> done) = 0;
  /// The activated value, else the default, else "".
  virtual std::string RemoteValue(const std::string& key) const = 0;

  virtual void LogEvent(const std::string& name, const TextMap& parameters = {}) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

class Attribution {
 public:
  virtual ~Attribution() = default;

  virtual void Connect(const std::string& apiKey) = 0;
  virtual void TrackImpressions(AdMediation& mediation) = 0;
  virtual void SendEvent(const std::string& name) = 0;
};

}  // namespace platform
