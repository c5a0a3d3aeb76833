#include "integration/analytics_sent_event_service.h"

#include "database/db_model.h"

namespace pellow {

void AnalyticsSentEventService::Init() {
  _sentEventsCache.clear();
  for (const auto& row : DBModel::I()->Player.PlayerAnalyticsSentEvent.Values()) {
    _sentEventsCache.insert(row->EventName);
  }
}

void AnalyticsSentEventService::Add(const std::vector<std::string>& eventNames) {
  auto& table = DBModel::I()->Player.PlayerAnalyticsSentEvent;
  std::vector<std::shared_ptr<PlayerAnalyticsSentEventDTO>> added;
  for (const std::string& name : eventNames) {
    if (!_sentEventsCache.insert(name).second) continue;
    const auto& row = added.emplace_back(std::make_shared<PlayerAnalyticsSentEventDTO>());
    row->Id = table.CreateIndex();
    row->EventName = name;
    table.Add(row);
  }
  if (!added.empty()) table.Save(added);
}

}  // namespace pellow
