// Rows on their way between a record and the database or a master file. Plain values.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "database/schema/schema.h"

namespace pellow::Shared::Database {

/// Null, or one of the four kinds of value that SQL has.
using DataValue =
    std::variant<std::monostate, int64_t, double, std::string, std::vector<std::byte>>;

/// The values of one row, by column name.
class DataRow {
 public:
  /// Null when there is no such column.
  const DataValue& operator[](std::string_view column) const;
  DataValue& operator[](std::string_view column);

  /// `defaultValue` when there is no such column, or its value is null.
  DataValue Get(std::string_view column, DataValue defaultValue) const;

 private:
  std::map<std::string, DataValue, std::less<>> _values;
};

struct DataTable {
  const DataRow& operator[](size_t row) const { return Rows.at(row); }

  /// Takes one value for each of `Columns`; throws std::out_of_range otherwise.
  void AddRow(std::vector<DataValue> values);

  std::vector<std::string> Columns;
  std::vector<DataRow> Rows;
  /// Tells a table that could not be read from one that is empty or missing.
  bool Failed = false;
};

/// Fills `record`, which is of the table of `schema`. What `row` lacks takes its default.
void ReadRecord(const TableSchema& schema, const DataRow& row, BaseDTO& record);

/// The values of `record`, the inverse of ReadRecord().
DataRow RowOf(const TableSchema& schema, const BaseDTO& record);

/// The fields of `record` as texts, in column order.
std::vector<std::string> FieldTexts(const TableSchema& schema, const BaseDTO& record);

}  // namespace pellow::Shared::Database
