// The three analytics services on a desktop: their events go to one file in the data folder, and
// their remote configuration comes from another. DesktopClients owns them.
//
// The configuration reads {"app": {...}, "product": {...}}. A damaged file counts as absent. The
// product section's "variantId" is the A/B group.
#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/flow/observable.h"
#include "platform/analytics.h"

namespace platform {

/// One JSON object a line, written at once. A line that cannot be written whole is lost without a
/// word, and leaves no part of itself behind.
class AnalyticsJournal {
 public:
  /// A file that has reached this size becomes "<name>.1", and a new one begins.
  static constexpr uintmax_t kMaxBytes = 1 << 20;

  explicit AnalyticsJournal(std::filesystem::path file) : _file(std::move(file)) {}

  void Append(const char* service, const std::string& event, const nlohmann::ordered_json& details);

 private:
  void Write(std::string record) const;

  std::filesystem::path _file;
};

class LocalProductAnalytics : public ProductAnalytics {
 public:
  LocalProductAnalytics(AnalyticsJournal& journal, std::filesystem::path configFile)
      : _journal(journal), _configFile(std::move(configFile)) {}

  void Initialize() override;
  void TrackImpressions(AdMediation& mediation) override;
  engine::Stream<> OnRemoteConfigUpdated() const override;
  bool IsRemoteConfigReady() const override { return _ready.Value(); }
  std::optional<std::string> RemoteValue(const std::string& key) const override;
  std::string VariantId() const override { return RemoteValue("variantId").value_or(""); }
  void SendDesignEvent(const std::string& name, std::optional<double> value) override;
  void SetCustomDimension(int number, const std::string& value) override;

 private:
  AnalyticsJournal& _journal;
  std::filesystem::path _configFile;
  TextMap _config, _dimensions;
  engine::ObservableValue<bool> _ready;
  engine::Scope _impressions;
};

class LocalAppAnalytics : public AppAnalytics {
 public:
  LocalAppAnalytics(AnalyticsJournal& journal, std::filesystem::path configFile)
      : _journal(journal), _configFile(std::move(configFile)) {}

  void CheckDependencies(std::function<void(bool)> done) override { done(true); }
  void Initialize() override {}
  void RequestInstallationToken() override {}
  void SetRemoteDefaults(TextMap defaults) override { _defaults = std::move(defaults); }
  void FetchRemoteConfig(std::chrono::seconds cacheAge, std::function<void(bool)> done) override;
  void ActivateRemoteConfig(std::function<void()> done) override;
  std::string RemoteValue(const std::string& key) const override;
  void LogEvent(const std::string& name, const TextMap& parameters) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;

 private:
  AnalyticsJournal& _journal;
  std::filesystem::path _configFile;
  TextMap _defaults, _fetched, _active, _properties;
};

class LocalAttribution : public Attribution {
 public:
  explicit LocalAttribution(AnalyticsJournal& journal) : _journal(journal) {}

  void Connect(const std::string& /*apiKey*/) override {}
  void TrackImpressions(AdMediation& mediation) override;
  void SendEvent(const std::string& name) override;

 private:
  AnalyticsJournal& _journal;
  engine::Scope _impressions;
};

}  // namespace platform
