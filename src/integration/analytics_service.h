// The one sender of analytics events, and the reader of the product-analytics remote configuration.
// Process-wide. An event's once-only copy, "Unique_" and its name, is sent once per installation.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/flow/stream.h"
#include "engine/flow/task.h"
#include "foundation/singleton.h"

namespace pellow {

enum class GoogleAnalyticsContentType {
  Start,
  SpStart,
  Clear,
  SpClear,
  Reset,
  SpReset,
  LevelContainerAdd,
  SpLevelContainerAdd,
  LevelInter,
  SpLevelInter,
};

enum class AdsType { Reward = 1 };

class AnalyticsService : public Singleton<AnalyticsService>, public Lifetime {
 public:
  enum class ResultType { None, TimeOut, GameOver, Clear, Retry };
  enum class RewardType {
    None,
    Skip,
    ClearCoin,
    PopupSkin,
    GachaSkin,
    PopupItem,
    GachaItem,
    TreasureKey,
  };

  // How the names of events begin.
  static constexpr char PlayCount[] = "InGame_PlayCount";
  static constexpr char StartUpCount[] = "OutGame_StartUpCount";
  static constexpr char Reward[] = "Reward";
  static constexpr char Ads[] = "Ads";

  void InitAnalyticsSDK();

  // Product analytics.
  void SendEvent(const std::string& name, bool withUnique);
  /// With `paramVal` as its number. Throws std::invalid_argument when that is no integer.
  void SendEvent(const std::string& name, const std::string& paramName,
                 const std::string& paramVal);
  void SendUniqueEventIfNotYet(const std::string& eventName);
  void SendUniqueEventIfNotYet(const std::vector<std::string>& eventNames);
  void SendShowAds(AdsType type);
  void SendShowMaxDebugMenuEvent();
  void SendResultStage(int orderId, ResultType type);
  void SendRewardType(RewardType type);
  void SendPlayCountEvent();
  void SendStartUpCountEvent();

  /// An event of a stage: "Stage" for app analytics, then `gaEventName` for product analytics.
  /// `withUnique` decides only about the former's once-only copy; the latter's is always due.
  void SendEventWithGoogleAnalytics(const std::string& gaEventName, int level,
                                    GoogleAnalyticsContentType contentType, bool withUnique);
  void SendGoogleAnalyticsEvent(const std::string& type, int level, const std::string& contentType);
  void SendGoogleAnalyticsUniqueEventIfNotYet(const std::string& gaEventName, int level,
                                              GoogleAnalyticsContentType contentType);

  // Attribution. The master data says which clears it hears of.
  void SendTenjinClearEvent(int orderId);
  void SendTenjinClearAdvEvent(int orderId);

  int AppStartCount() const;
  void IncreaseAppStartCount();
  void InitPlayStartAt();
  std::string GetEventName(std::string name) const { return name; }
  void AnalyticsLog(std::string_view /*txt*/) const {}

  /// Waits for the remote configuration, for two seconds at most.
  Task<> RemoteConfigsReady();
  void OnRemoteConfigsUpdate() { _isLoadRemoteConfig = true; }
  std::string GetRemoteConfigValue(const std::string& key, const std::string& defaltValue) const;
  /// With "Ctrl" behind it for the control group of an A/B test.
  std::string GetABTestingMasterEnv(const std::string& masterEnv) const;

  void SetMasterEnvCustomDimension01(const std::string& masterEnv);
  void SetMasterEnvCustomDimension02(const std::string& masterEnv);
  void SetMasterEnvCustomDimension03(const std::string& version);

 private:
  bool _isLoadRemoteConfig = false;
  Subscription _timeoutDisposable;
  int64_t _playStartAt = 0;
};

}  // namespace pellow
