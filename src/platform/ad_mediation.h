// What the game needs of an ad mediation: rewarded videos. All events arrive on the main thread.
#pragma once

#include <string>

#include "engine/flow/stream.h"

namespace platform {

struct RewardedEvent {
  enum class Kind {
    Loaded,
    LoadFailed,
    Displayed,
    Clicked,
    RevenuePaid,
    Hidden,
    DisplayFailed,
    RewardEarned,
  };

  Kind kind = Kind::Loaded;
  std::string adUnitId;
};

class AdMediation {
 public:
  virtual ~AdMediation() = default;

  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void Initialize() = 0;
  /// Fires once in a process, perhaps before Initialize() has returned.
  virtual engine::Stream<> OnInitialized() const = 0;
  virtual void SetUserConsent(bool consent) = 0;

  virtual void LoadRewarded(const std::string& adUnitId) = 0;
  virtual bool IsRewardedReady(const std::string& adUnitId) const = 0;
  virtual void ShowRewarded(const std::string& adUnitId) = 0;
  virtual engine::Stream<RewardedEvent> OnRewardedEvent() const = 0;

  /// Gives what each impression has earned, in US dollars.
  virtual engine::Stream<double> OnImpressionRevenue() const = 0;

  virtual void ShowDebugger() = 0;
};

}  // namespace platform
