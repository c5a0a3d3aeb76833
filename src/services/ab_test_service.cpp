/*
 * Looks a switch up by its keyword: without a row it is off, and any nonzero IsTest is on.
 */
#include "services/ab_test_service.h"

#include "database/db_model.h"
#include "services/rows.h"

namespace pellow {

bool ABTestService::IsDuringABTest(std::string_view key) const {
  const auto row = FindRow(DBModel::I()->Game.AbTest, &AbTestDTO::Keyword, key);
  return row && row->IsTest != 0;
}

}  // namespace pellow
