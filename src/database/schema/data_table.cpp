/*
 * Converts between records, whose fields are C++ members, and rows of loosely typed values.
 * ReadRecord() and RowOf() walk the schema's columns and visit each one's member pointer, whose
 * type selects the overload of Assign() or ValueOf(). On the way in, a number passes through
 * Meaning(), which applies the column's range, and then Nearest(), which fits it to the member's
 * type. A value of the wrong kind becomes the column's fallback and raises no error.
 */
#include "database/schema/data_table.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <type_traits>

#include "engine/core/strings.h"

namespace pellow::Shared::Database {
namespace {

/// The last moment of the year 9999, the last that the calendar writes.
constexpr int64_t kLastMoment = 253'402'300'799;

/// The nearest value that `Number` holds: a number changed in the file must not wrap round.
template <class Number, class Stored>
Number Nearest(Stored stored) {
  // Any number but 0 is true. The general path would compare with the limits of bool, which are
  // false and true.
  if constexpr (std::is_same_v<Number, bool>) {
    return stored != 0;
  } else {
    using Limits = std::numeric_limits<Number>;
    if constexpr (std::is_floating_point_v<Number>) {
      // Clamped as a double, which holds any stored number: the float's limits as a whole number
      // would be out of its range.
      return static_cast<Number>(
          std::clamp(static_cast<double>(stored), double{Limits::lowest()}, double{Limits::max()}));
    }
    // The limits are tested before the cast, because casting a double that is out of range is
    // undefined. Equality counts as outside: the largest int64_t rounds up to 2^63 as a double,
    // which no longer fits. For an int field, a stored 3000000000 becomes 2147483647.
    if (stored <= static_cast<Stored>(Limits::lowest())) return Limits::lowest();
    if (stored >= static_cast<Stored>(Limits::max())) return Limits::max();
    return static_cast<Number>(stored);
  }
}

/// What `stored` means in a column of `range`, or nothing for a value that is no number.
template <class Number, class Stored>
std::optional<Number> Meaning(Stored stored, Range range) {
  // NaN compares false with everything, so it would slip through the range checks below and reach
  // the cast.
  if constexpr (std::is_floating_point_v<Stored>) {
    if (std::isnan(stored)) return std::nullopt;
  }
  // The range is applied in the wide stored type, before the value is narrowed. A Count of -3
  // becomes 0 and a Share of 1.5 becomes 1.
  switch (range) {
    case Range::Any: break;
    case Range::Count: stored = std::max<Stored>(stored, 0); break;
    case Range::Share: stored = std::clamp<Stored>(stored, 0, 1); break;
    case Range::Moment:
      // A moment out of range becomes 0 and is not clamped: the nearest limit would be a date in
      // the year 9999.
      if (stored < 0 || stored > static_cast<Stored>(kLastMoment)) stored = 0;
      break;
  }
  return Nearest<Number>(stored);
}

// Null, text and bytes leave `number` empty, and the fallback is taken. The fallback of a numeric
// column must parse as an int, even for a float field, since value() throws otherwise. It is not
// passed through the range.
template <class Number>
void Assign(Number& field, const DataValue& value, const Column& column) {
  std::optional<Number> number;
  if (const auto* whole = std::get_if<int64_t>(&value)) {
    number = Meaning<Number>(*whole, column.range);
  } else if (const auto* real = std::get_if<double>(&value)) {
    number = Meaning<Number>(*real, column.range);
  }
  field = number ? *number : static_cast<Number>(engine::ParseNumber<int>(column.fallback).value());
}

// A number in a text column is not converted: it gives the fallback, as null does.
void Assign(std::string& field, const DataValue& value, const Column& column) {
  const auto* text = std::get_if<std::string>(&value);
  field = text ? *text : column.fallback;
}

// Widens each field type to one of the alternatives of DataValue: whole numbers and booleans to
// int64_t, floats to double. These are the two number kinds that Assign() accepts on the way back.
DataValue ValueOf(int value) { return int64_t{value}; }
DataValue ValueOf(int64_t value) { return value; }
DataValue ValueOf(bool value) { return int64_t{value}; }
DataValue ValueOf(float value) { return double{value}; }
DataValue ValueOf(const std::string& value) { return value; }

std::string TextOf(int value) { return std::to_string(value); }
std::string TextOf(int64_t value) { return std::to_string(value); }
std::string TextOf(bool value) { return value ? "True" : "False"; }
// Seven significant digits hide the noise of the binary form: 0.1f gives "0.1" and not
// "0.1000000015".
std::string TextOf(float value) { return fmt::format("{:.7g}", value); }
std::string TextOf(const std::string& value) { return value; }

}  // namespace

const DataValue& DataRow::operator[](std::string_view column) const {
  // Static, so that the returned reference stays valid when the column is missing. Looking up a
  // column here never adds it.
  static const DataValue kNull;
  const auto found = _values.find(column);
  return found == _values.end() ? kNull : found->second;
}

// Adds the column with a null value when it is missing, so use the const overload to look without
// changing the row.
DataValue& DataRow::operator[](std::string_view column) { return _values[std::string(column)]; }

DataValue DataRow::Get(std::string_view column, DataValue defaultValue) const {
  const DataValue& value = (*this)[column];
  return std::holds_alternative<std::monostate>(value) ? defaultValue : value;
}

void DataTable::AddRow(std::vector<DataValue> values) {
  // Checked before the row is added, so a throw leaves `Rows` as it was.
  if (values.size() != Columns.size()) {
    throw std::out_of_range("The number of values in the row must match the number of column");
  }
  DataRow& row = Rows.emplace_back();
  for (size_t i = 0; i < values.size(); ++i) row[Columns[i]] = std::move(values[i]);
}

void ReadRecord(const TableSchema& schema, const DataRow& row, BaseDTO& record) {
  for (const Column& column : schema.columns) {
    // `row` is const here, so a missing column reads as null and Assign() puts in the fallback.
    // Every column's field is overwritten, whatever the record held before.
    std::visit([&](auto field) { Assign(record.*field, row[column.name], column); }, column.field);
  }
}

DataRow RowOf(const TableSchema& schema, const BaseDTO& record) {
  DataRow row;
  for (const Column& column : schema.columns) {
    row[column.name] = std::visit([&](auto field) { return ValueOf(record.*field); }, column.field);
  }
  return row;
}

std::vector<std::string> FieldTexts(const TableSchema& schema, const BaseDTO& record) {
  std::vector<std::string> texts;
  texts.reserve(schema.columns.size());
  for (const Column& column : schema.columns) {
    texts.push_back(std::visit([&](auto field) { return TextOf(record.*field); }, column.field));
  }
  return texts;
}

}  // namespace pellow::Shared::Database
