/*
 * Derives a column's SQL attribute from the type of its record field, and looks columns up by
 * name, so that a declaration never states its SQL type.
 */
#include "database/schema/schema.h"

#include <algorithm>

namespace pellow::Shared::Database {

std::string_view Column::Attribute() const {
  // Tested before the type, since id is an int field and would otherwise come out as a plain
  // integer column.
  if (name == "id") return AttrType::PrimaryKey;
  if (std::holds_alternative<float BaseDTO::*>(field)) return AttrType::Real;
  if (std::holds_alternative<std::string BaseDTO::*>(field)) return AttrType::Text;
  return AttrType::Integer;
}

const Column* TableSchema::Find(std::string_view columnName) const {
  const auto found = std::ranges::find(columns, columnName, &Column::name);
  return found == columns.end() ? nullptr : &*found;
}

}  // namespace pellow::Shared::Database
