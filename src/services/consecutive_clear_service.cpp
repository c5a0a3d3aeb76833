/*
 * Holds the streak in the one row of its table; each change goes through Store(), which saves at
 * once.
 */
#include "services/consecutive_clear_service.h"

#include <algorithm>

#include "database/db_model.h"
#include "foundation/number_util.h"
#include "services/rows.h"

namespace pellow {
namespace {

auto& Table() { return DBModel::I()->Player.PlayerConsecutiveClearCount; }

void Store(int count) {
  OnlyRow(Table()).Count = count;
  Table().SaveAll();
}

}  // namespace

// A count, also when the file says otherwise.
int ConsecutiveClearService::ConsecutiveClearCount() const {
  return std::max(OnlyRow(Table()).Count, 0);
}

void ConsecutiveClearService::IncrementConsecutiveClearCount() {
  // Counts on from the clamped value, so a stored -3 becomes 1, not -2.
  Store(NumberUtil::AddCapped(ConsecutiveClearCount(), 1));
}

void ConsecutiveClearService::ResetConsecutiveClearCount() { Store(0); }

}  // namespace pellow
