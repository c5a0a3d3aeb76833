// The names of the events whose once-only copy this installation has sent. Process-wide.
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "foundation/singleton.h"

namespace pellow {

class AnalyticsSentEventService : public Singleton<AnalyticsSentEventService> {
 public:
  /// Replaces what it knows by what the database holds.
  void Init();

  bool HasSent(const std::string& eventName) const { return _sentEventsCache.contains(eventName); }
  void Add(const std::string& eventName) { Add(std::vector{eventName}); }
  void Add(const std::vector<std::string>& eventNames);

 private:
  std::unordered_set<std::string> _sentEventsCache;
};

}  // namespace pellow
