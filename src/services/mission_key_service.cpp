/*
 * Keeps one row of counters per mission key. Updates change the row in memory, and the AddKey
 * overloads then write the table. A daily count needs no reset at midnight: a stale one is read as
 * 0 and replaced at the next success. Actions reserved during play wait in a list, and running
 * them ends by refreshing the daily missions.
 */
#include "services/mission_key_service.h"

#include <algorithm>
#include <utility>

#include "database/db_model.h"
#include "foundation/number_util.h"
#include "foundation/time_util.h"
#include "services/daily_mission_service.h"

namespace pellow {
namespace {

auto& Keys() { return DBModel::I()->Player.PlayerMissionKey; }

// The stored count belongs to the day of its last update, so the row may still hold an old number
// while this returns 0.
int CountOfToday(const PlayerMissionKeyDTO& row) {
  return QXTimeUtil::IsOverDateLine(row.DailyCountUpdateTime) ? 0 : row.DailyCount;
}

}  // namespace

RowPtr<PlayerMissionKeyDTO> MissionKeyService::GetKey(std::string_view key) const {
  return FindRow(Keys(), &PlayerMissionKeyDTO::MissionKey, key);
}

int MissionKeyService::GetCount(std::string_view key, MissionCountType type) const {
  const auto row = GetKey(key);
  if (!row) return 0;
  switch (type) {
    case MissionCountType::Daily: return CountOfToday(*row);
    case MissionCountType::Total: return row->TotalCount;
    case MissionCountType::Continue: return row->ContinueCount;
    case MissionCountType::Max: return row->MaxCount;
    case MissionCountType::None: break;
  }
  return 0;
}

RowPtr<PlayerMissionKeyDTO> MissionKeyService::UpdateKey(std::string_view key, bool isSuccess,
                                                         bool isContinue, int val) {
  auto row = GetKey(key);
  if (!row) {
    row = AddRow(Keys());
    row->MissionKey = key;
    row->DailyCountUpdateTime = QXTimeUtil::GetNow();
  }
  if (!isSuccess) {
    // The daily count and its time stamp stay untouched, as do the total and the maximum.
    row->ContinueCount = 0;
    return row;
  }
  // Has to come before the new time stamp, because CountOfToday judges by the old one. With 7 left
  // from yesterday and a val of 2 this gives 2; stamped first, it would give 9.
  row->DailyCount = NumberUtil::AddCapped(CountOfToday(*row), val);
  row->DailyCountUpdateTime = QXTimeUtil::GetNow();
  row->TotalCount = NumberUtil::AddCapped(row->TotalCount, val);
  row->ContinueCount = isContinue ? NumberUtil::AddCapped(row->ContinueCount, val) : val;
  row->MaxCount = std::max(row->MaxCount, val);
  return row;
}

void MissionKeyService::AddKey(std::string_view key, bool isSuccess, bool isContinue, int val) {
  Keys().Save(UpdateKey(key, isSuccess, isContinue, val));
}

void MissionKeyService::AddKey(const MissionKeyData& data) {
  AddKey(data.Key, data.IsSuccess, data.IsContinue, data.Value);
}

void MissionKeyService::AddKey(std::span<const MissionKeyData> datas) {
  // Changes all rows in memory, so that one write covers the whole batch.
  for (const auto& data : datas) UpdateKey(data.Key, data.IsSuccess, data.IsContinue, data.Value);
  Keys().SaveAll();
}

void MissionKeyService::ReserveKey(std::function<void()> action) {
  ReservedActions.push_back(std::move(action));
}

void MissionKeyService::ExecuteReservedActions() {
  // Taken off the list first, so that a failure half-way cannot make any of them count twice.
  for (const auto& action : std::exchange(ReservedActions, {})) {
    // An empty std::function would throw when called. An action that reserves another puts it on
    // the new list, where it waits for the next execution.
    if (action) action();
  }
  DailyMissionService::I()->UpdateProgressAll();
}

void MissionKeyService::ResetKeyAll() {
  for (const auto& row : Keys().Values()) {
    row->DailyCountUpdateTime = 0;
    row->DailyCount = row->TotalCount = row->ContinueCount = row->MaxCount = 0;
  }
  Keys().SaveAll();
}

}  // namespace pellow
