#include "platform/desktop/local_analytics.h"

#include <fcntl.h>
#include <fmt/chrono.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <nlohmann/json.hpp>

#include "engine/io/files.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

constexpr char kProduct[] = "product", kApp[] = "app", kAttribution[] = "attribution";

/// One service's values, as text. What is missing or damaged has none.
TextMap ReadRemoteConfig(const std::filesystem::path& file, const char* service) {
  const auto root = nlohmann::json::parse(engine::ReadFile(file).value_or(""), nullptr, false);
  const auto section = root.find(service);
  if (section == root.end() || !section->is_object()) return {};

  TextMap values;
  for (const auto& [key, value] : section->items()) {
    if (value.is_string()) values[key] = value.get<std::string>();
    if (value.is_number() || value.is_boolean()) values[key] = value.dump();
  }
  return values;
}

std::optional<std::string> Lookup(const TextMap& values, const std::string& key) {
  const auto found = values.find(key);
  return found != values.end() ? std::optional(found->second) : std::nullopt;
}

/// Takes the place of what `tracking` held, so that no impression is recorded twice.
void RecordImpressions(AdMediation& mediation, engine::Scope& tracking, AnalyticsJournal& journal,
                       const char* service) {
  tracking.Reset();
  mediation.OnImpressionRevenue().Subscribe(tracking, [&journal, service](double revenue) {
    journal.Append(service, "ad_impression", {{"revenue", revenue}});
  });
}

}  // namespace

void AnalyticsJournal::Append(const char* service, const std::string& event, const Json& details) {
  Json line{{"time", fmt::format("{:%FT%TZ}", fmt::gmtime(std::time(nullptr)))},
            {"service", service},
            {"event", event}};
  for (const auto& [key, value] : details.items()) {
    if (!value.empty()) line[key] = value;
  }

  std::error_code error;
  if (std::filesystem::file_size(_file, error) >= kMaxBytes && !error) {
    std::filesystem::rename(_file, _file.string() + ".1", error);
    if (error) return;
  }
  Write(line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n');
}

// A disk that takes only part of a record gets none of it: what was written is cut off again, so
// that the next record does not continue a broken line. Should a broken line be there all the same
// (the process died halfway, say), the record begins on a line of its own.
void AnalyticsJournal::Write(std::string record) const {
  const int file = open(_file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (file < 0) return;
  struct stat status {};
  char last = '\n';
  if (fstat(file, &status) != 0 ||
      (status.st_size > 0 && pread(file, &last, 1, status.st_size - 1) != 1)) {
    close(file);
    return;
  }
  if (last != '\n') record.insert(record.begin(), '\n');

  for (std::string_view rest = record; !rest.empty();) {
    const ssize_t written = write(file, rest.data(), rest.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      // Should the cut fail too, the next record still begins on a line of its own.
      [[maybe_unused]] const int cut = ftruncate(file, status.st_size);
      break;
    }
    rest.remove_prefix(written);
  }
  close(file);
}

void LocalProductAnalytics::Initialize() {
  _config = ReadRemoteConfig(_configFile, kProduct);
  _ready.SetValue(true);
}

void LocalProductAnalytics::TrackImpressions(AdMediation& mediation) {
  RecordImpressions(mediation, _impressions, _journal, kProduct);
}

engine::Stream<> LocalProductAnalytics::OnRemoteConfigUpdated() const {
  return _ready.Where(std::identity()).Map([](bool) { return engine::Unit(); });
}

std::optional<std::string> LocalProductAnalytics::RemoteValue(const std::string& key) const {
  return Lookup(_config, key);
}

void LocalProductAnalytics::SendDesignEvent(const std::string& name, std::optional<double> value) {
  _journal.Append(kProduct, name,
                  {{"value", value ? Json(*value) : Json()}, {"dimensions", _dimensions}});
}

void LocalProductAnalytics::SetCustomDimension(int number, const std::string& value) {
  _dimensions[fmt::format("{:02}", number)] = value;
}

void LocalAppAnalytics::FetchRemoteConfig(std::chrono::seconds /*cacheAge*/,
                                          std::function<void(bool)> done) {
  _fetched = ReadRemoteConfig(_configFile, kApp);
  done(true);
}

void LocalAppAnalytics::ActivateRemoteConfig(std::function<void()> done) {
  _active = _fetched;
  done();
}

std::string LocalAppAnalytics::RemoteValue(const std::string& key) const {
  return Lookup(_active, key).value_or(Lookup(_defaults, key).value_or(""));
}

void LocalAppAnalytics::LogEvent(const std::string& name, const TextMap& parameters) {
  _journal.Append(kApp, name, {{"parameters", parameters}, {"properties", _properties}});
}

void LocalAppAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  _properties[name] = value;
}

void LocalAttribution::TrackImpressions(AdMediation& mediation) {
  RecordImpressions(mediation, _impressions, _journal, kAttribution);
}

void LocalAttribution::SendEvent(const std::string& name) {
  _journal.Append(kAttribution, name, Json::object());
}

}  // namespace platform
