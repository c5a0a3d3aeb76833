#include "services/consecutive_clear_service.h"

#include "database/db_model.h"
#include "services/rows.h"

namespace pellow {
namespace {

auto& Table() { return DBModel::I()->Player.PlayerConsecutiveClearCount; }

void Store(int count) {
  OnlyRow(Table()).Count = count;
  Table().SaveAll();
}

}  // namespace

int ConsecutiveClearService::ConsecutiveClearCount() const { return OnlyRow(Table()).Count; }

void ConsecutiveClearService::IncrementConsecutiveClearCount() {
  Store(ConsecutiveClearCount() + 1);
}

void ConsecutiveClearService::ResetConsecutiveClearCount() { Store(0); }

}  // namespace pellow
