// Row records as the services hand them out, shared with the tables' caches, and the two ways in
// which the services search a table.
#pragma once

#include <memory>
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

}  // namespace pellow
