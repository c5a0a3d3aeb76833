/*
 * Builds the names of game events and passes them to three clients: product analytics, app
 * analytics and attribution. The helpers for product events end in SendEvent(), which sends the
 * name and then, where asked, its once-only copy through SendUniqueEventIfNotYet().
 * AnalyticsSentEventService remembers which copies have gone, so its Init() belongs before the
 * first event; otherwise copies sent in an earlier run go out again. The remote configuration
 * reports through a subscription made in InitAnalyticsSDK(), and RemoteConfigsReady() waits on the
 * flag that it sets.
 */
#include "integration/analytics_service.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "database/db_model.h"
#include "engine/core/format.h"
#include "engine/flow/timers.h"
#include "foundation/enum_ext.h"
#include "foundation/globals.h"
#include "foundation/time_util.h"
#include "integration/analytics_sent_event_service.h"
#include "platform/clients.h"
#include "services/parameter_service.h"
#include "services/rows.h"

namespace pellow {
namespace {

constexpr float kRemoteConfigTimeout = 2;
constexpr char kStageEvent[] = "Stage";
constexpr char kUniqueFormat[] = "Unique_{0}";

platform::ProductAnalytics& Client() { return platform::Clients::Current().productAnalytics; }

/// Adds one to a counter of the player's, saves it, and returns the new count.
int Increase(int PlayerAnalyticsDTO::*counter) {
  auto& table = DBModel::I()->Player.PlayerAnalytics;
  // Changes the row itself, and the prefix form yields the new value: a stored 4 becomes 5, and 5
  // is what the event carries.
  const int count = ++(OnlyRow(table).*counter);
  table.SaveAll();
  return count;
}

/// Sends for a stage that the table lists, and for every so many stages.
void SendAttributionClear(int orderId, int stageTypeId, const char* intervalKey,
                          const char* format) {
  const bool listed = std::ranges::any_of(
      DBModel::I()->Game.TenjinEvent.Values(),
      [&](const auto& row) { return row->StageTypeId == stageTypeId && row->OrderId == orderId; });
  // An interval of 0 turns the repetition off and leaves only the listed stages. With 10, stage 20
  // leaves a remainder of 0 and is sent; stage 25 leaves 5 and is sent only if listed.
  const float interval = ParameterService::I()->GetParam(intervalKey);
  if (listed || (interval != 0 && std::fmod(static_cast<float>(orderId), interval) == 0)) {
    platform::Clients::Current().attribution.SendEvent(Format(format, orderId));
  }
}

}  // namespace

void AnalyticsService::InitAnalyticsSDK() {
  Client().Initialize();
  Client().TrackImpressions(platform::Clients::Current().mediation);
  Client().OnRemoteConfigUpdated().Subscribe(this, [this] { OnRemoteConfigsUpdate(); });
}

void AnalyticsService::SendEvent(const std::string& name, bool withUnique) {
  Client().SendDesignEvent(name);
  if (withUnique) SendUniqueEventIfNotYet(name);
}

void AnalyticsService::SendEvent(const std::string& name, const std::string& /*paramName*/,
                                 const std::string& paramVal) {
  // Parsed before anything is sent, so that a value such as "abc" throws with neither the event
  // nor its once-only copy gone.
  const std::optional<int> value = ParseNumber<int>(paramVal);
  if (!value) throw std::invalid_argument("the value of an event must be an integer");
  Client().SendDesignEvent(name, *value);
  SendUniqueEventIfNotYet(name);
}

void AnalyticsService::SendUniqueEventIfNotYet(const std::string& eventName) {
  SendUniqueEventIfNotYet(std::vector{eventName});
}

void AnalyticsService::SendUniqueEventIfNotYet(const std::vector<std::string>& eventNames) {
  std::vector<std::string> due;
  for (const std::string& name : eventNames) {
    // The service learns the names only after the loop, so `due` has to catch one that comes twice
    // in the same call: {"A", "A"} sends "Unique_A" once.
    if (AnalyticsSentEventService::I()->HasSent(name) || std::ranges::count(due, name)) continue;
    Client().SendDesignEvent(Format(kUniqueFormat, name));
    // Recorded without the prefix, which is also how HasSent() has to be asked.
    due.push_back(name);
  }
  AnalyticsSentEventService::I()->Add(due);
}

void AnalyticsService::SendShowAds(AdsType type) {
  SendEvent(Format("{0}:{1}", Ads, EnumExt::GetName(type)), true);
}

void AnalyticsService::SendShowMaxDebugMenuEvent() { SendEvent("ShowMaxDebugMenu", true); }

void AnalyticsService::SendResultStage(int orderId, ResultType type) {
  // The stage is padded to four digits: clearing stage 7 gives "Clear:0007".
  SendEvent(Format("{0}:{1:D4}", EnumExt::GetName(type), orderId), true);
}

void AnalyticsService::SendRewardType(RewardType type) {
  SendEvent(Format("{0}:{1}", Reward, EnumExt::GetName(type)), true);
}

void AnalyticsService::SendPlayCountEvent() {
  SendEvent(Format("{0}_{1}", PlayCount, Increase(&PlayerAnalyticsDTO::InGamePlayCount)), true);
}

void AnalyticsService::SendStartUpCountEvent() {
  const int count = Increase(&PlayerAnalyticsDTO::OutGameStartUpCount);
  SendEvent(Format("{0}_{1}", StartUpCount, count), true);
}

void AnalyticsService::SendEventWithGoogleAnalytics(const std::string& gaEventName, int level,
                                                    GoogleAnalyticsContentType contentType,
                                                    bool withUnique) {
  // Has to come before SendEvent(), which records `gaEventName` as sent; after it, HasSent() would
  // be true and the app-analytics copy would never go out.
  if (withUnique) SendGoogleAnalyticsUniqueEventIfNotYet(gaEventName, level, contentType);
  SendGoogleAnalyticsEvent(kStageEvent, level, std::string(EnumExt::GetName(contentType)));
  SendEvent(gaEventName, true);
}

void AnalyticsService::SendGoogleAnalyticsEvent(const std::string& type, int level,
                                                const std::string& contentType) {
  using platform::AppAnalytics;
  platform::Clients::Current().appAnalytics.LogEvent(
      type, {{AppAnalytics::kGroupId, Format("Level:{0}", level)},
             {AppAnalytics::kContentType, contentType}});
}

void AnalyticsService::SendGoogleAnalyticsUniqueEventIfNotYet(
    const std::string& gaEventName, int level, GoogleAnalyticsContentType contentType) {
  // Only asks and records nothing: the SendEvent() that follows in SendEventWithGoogleAnalytics()
  // does the recording for both clients.
  if (AnalyticsSentEventService::I()->HasSent(gaEventName)) return;
  SendGoogleAnalyticsEvent(kStageEvent, level,
                           Format(kUniqueFormat, EnumExt::GetName(contentType)));
}

void AnalyticsService::SendTenjinClearEvent(int orderId) {
  SendAttributionClear(orderId, 1, "interval_tenjin_clear_event", "Stage_Clear_{0}");
}

void AnalyticsService::SendTenjinClearAdvEvent(int orderId) {
  SendAttributionClear(orderId, 2, "interval_tenjin_adv_clear_event", "Stage_Adv_Clear_{0}");
}

int AnalyticsService::AppStartCount() const {
  return OnlyRow(DBModel::I()->Player.PlayerAnalytics).AppStartCount;
}

void AnalyticsService::IncreaseAppStartCount() { Increase(&PlayerAnalyticsDTO::AppStartCount); }

void AnalyticsService::InitPlayStartAt() { _playStartAt = QXTimeUtil::GetNow(); }

// The flag means that the wait is over, not that values have arrived, since the timer sets it as
// well as the update. Once it is set it stays set, and later calls pass the wait at once.
Task<> AnalyticsService::RemoteConfigsReady() {
  _timeoutDisposable = Timer(kRemoteConfigTimeout).Subscribe(this, [this] {
    std::exchange(_timeoutDisposable, {}).Cancel();
    _isLoadRemoteConfig = true;
  });
  co_await Until([this] { return _isLoadRemoteConfig; });
}

std::string AnalyticsService::GetRemoteConfigValue(const std::string& key,
                                                   const std::string& defaltValue) const {
  // Asks the client and not the flag, so that after a timeout the caller gets its own default. A
  // key without a value gives the default too.
  if (!Client().IsRemoteConfigReady()) return defaltValue;
  return Client().RemoteValue(key).value_or(defaltValue);
}

std::string AnalyticsService::GetABTestingMasterEnv(const std::string& masterEnv) const {
  // Finds "ctrl" anywhere in the variant's id, in lower case only. Without it, the name comes back
  // unchanged.
  const bool isControlGroup = Client().VariantId().find("ctrl") != std::string::npos;
  return isControlGroup ? masterEnv + GlobalMasterEnv::Ctrl : masterEnv;
}

void AnalyticsService::SetMasterEnvCustomDimension01(const std::string& masterEnv) {
  Client().SetCustomDimension(1, masterEnv);
}

void AnalyticsService::SetMasterEnvCustomDimension02(const std::string& masterEnv) {
  // Dimension 1 carries the plain environment; this one also tells the control group apart.
  Client().SetCustomDimension(2, GetABTestingMasterEnv(masterEnv));
}

void AnalyticsService::SetMasterEnvCustomDimension03(const std::string& version) {
  Client().SetCustomDimension(3, version);
}

}  // namespace pellow
