/*
 * Keeps the set of sent names in step with its table, so that a lookup needs no database read and
 * a new name is saved once.
 */
#include "integration/analytics_sent_event_service.h"

#include "database/db_model.h"
#include "services/rows.h"

namespace pellow {

void AnalyticsSentEventService::Init() {
  _sentEventsCache.clear();
  for (const auto& row : DBModel::I()->Player.PlayerAnalyticsSentEvent.Values()) {
    _sentEventsCache.insert(row->EventName);
  }
}

void AnalyticsSentEventService::Add(const std::vector<std::string>& eventNames) {
  auto& table = DBModel::I()->Player.PlayerAnalyticsSentEvent;
  RowList<PlayerAnalyticsSentEventDTO> added;
  for (const std::string& name : eventNames) {
    // Skips known names and repeats: {"A", "A"} adds one row.
    if (!_sentEventsCache.insert(name).second) continue;
    added.emplace_back(AddRow(table))->EventName = name;
  }
  if (!added.empty()) table.Save(added);
}

}  // namespace pellow
