// Row records as the services hand them out, shared with the caches of their tables, and the few
// ways in which the services reach into a table.
#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

#include "foundation/prelude.h"

namespace pellow {

template <class T>
using RowPtr = std::shared_ptr<T>;

template <class T>
using RowList = std::vector<RowPtr<T>>;

/// The first row of `table` whose `field` equals `value`, or null.
template <class Table, class T, class Field, class Value>
RowPtr<T> FindRow(const Table& table, Field T::*field, const Value& value) {
  for (const RowPtr<T>& row : table.Values()) {
    if (*row.*field == value) return row;
  }
  return nullptr;
}

/// All such rows, in table order.
template <class Table, class T, class Field, class Value>
RowList<T> FindRows(const Table& table, Field T::*field, const Value& value) {
  RowList<T> found;
  for (const RowPtr<T>& row : table.Values()) {
    if (*row.*field == value) found.push_back(row);
  }
  return found;
}

/// The row of a table that has just one. Throws before the table has been loaded.
template <class Table>
auto& OnlyRow(const Table& table) {
  if (table.Values().empty()) throw std::logic_error(table.TableName() + " has not been loaded");
  return *table.Values().front();
}

/// Appends a row with the next id to the cache of a player table; nothing is written.
template <class Table>
auto AddRow(Table& table) {
  auto row = std::make_shared<typename Table::Row::element_type>();
  row->Id = table.CreateIndex();
  table.Add(row);
  return row;
}

}  // namespace pellow
