/*
 * Turns a published archive into typed rows, and a JSON text into such an archive. Reading runs in
 * order through GetUnzipData(), Parse() and then ReadTable(), once for each schema; Pack() is the
 * way back for the first step. Limits on size, nesting and rows are enforced along the way, and
 * every failed Require() throws UnreadableMaster. A table that is missing or empty is no failure:
 * it gives no rows object at all.
 */
#include "database/schema/master_file.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/io/zip_archive.h"

namespace pellow::Shared::Database::MasterFile {
namespace {

using nlohmann::json;

// Pack() and GetUnzipData() must use the same value. A change makes archives that are already
// published unreadable.
constexpr char32_t kScramble = 0x5A;
// Entry 0 of a table holds the column names, and entry 1 is skipped.
constexpr size_t kFirstDataRow = 2;

/// The declared columns that a file has, each with its position in the file's rows.
using IndexDict = std::vector<std::pair<const Column*, size_t>>;

void Require(bool holds, const char* otherwise) {
  if (!holds) throw UnreadableMaster(otherwise);
}

/// Checked on the text, so that nothing deep is ever built.
bool IsNestedTooDeep(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (size_t at = 0; at < text.size(); ++at) {
    const char letter = text[at];
    // Skips the escaped letter, so that the quote in "a\"[" does not end the string and the
    // bracket after it is not counted.
    if (letter == '\\') ++at;
    if (letter == '"') inString = !inString;
    if (inString) continue;
    if (letter == ']' || letter == '}') --depth;
    // Sixteen open levels pass and the seventeenth stops the scan.
    if ((letter == '[' || letter == '{') && ++depth > kMaxNesting) return true;
  }
  return false;
}

/// A text is read as a `Parsed`. What is no number at all gives NaN, which is in no range.
template <class Parsed>
double ToNumber(const json& value) {
  // Null counts as 0 and a boolean as 0 or 1. Lists and objects give NaN, which the range checks
  // of ToInteger() and ToReal() then reject.
  if (value.is_number()) return value.get<double>();
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_null()) return 0;
  if (!value.is_string()) return NAN;
  const auto parsed = engine::ParseNumber<Parsed>(value.get_ref<const std::string&>());
  return parsed ? static_cast<double>(*parsed) : NAN;
}

int64_t ToInteger(const json& value) {
  const double number = std::nearbyint(ToNumber<int>(value));  // Halves go to the even neighbour.
  // Written as what must hold, so that NaN, which fails both comparisons, is refused too. 2.5
  // arrives here as 2, and 3.5 as 4.
  Require(number >= INT_MIN && number <= INT_MAX, "a value is no 32-bit integer");
  return static_cast<int64_t>(number);
}

double ToReal(const json& value) {
  const double number = ToNumber<double>(value);
  // NaN and infinity both fail this comparison.
  Require(std::abs(number) <= FLT_MAX, "a value is no 32-bit number");
  // Rounds to the precision of a float, which the record's field has anyway, though the row
  // carries a double.
  return static_cast<float>(number);
}

std::string ToText(const json& value) {
  // Lists and objects are refused. A whole number is written as its digits, so 42 gives "42", and
  // null gives an empty text.
  Require(value.is_primitive(), "a value is no text");
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
  if (value.is_number_float()) return engine::Format("{0}", value.get<double>());
  return value.is_null() ? "" : value.dump();
}

// Goes by the schema's columns: names in the file that the schema lacks are ignored, and of a
// repeated name the first position counts. The result points into `schema`, which must outlive it.
IndexDict FindColumns(const json& names, const TableSchema& schema) {
  Require(names.is_array() && std::ranges::all_of(names, &json::is_string),
          "the column names are no list of texts");
  IndexDict indexDict;
  for (const Column& column : schema.columns) {
    const auto found = std::find(names.begin(), names.end(), json(column.name));
    if (found != names.end()) indexDict.emplace_back(&column, found - names.begin());
  }
  return indexDict;
}

/// A column that the file lacks stays out of the row, and so takes its default in the record.
DataRow CreateDataRow(const json& objs, const IndexDict& indexDict) {
  Require(objs.is_array(), "a row is no list");
  DataRow row;
  for (const auto& [column, index] : indexDict) {
    // Concerns declared columns alone: a row may have surplus values, or lack those at positions
    // that are not read.
    Require(index < objs.size(), "a row is too short");
    const std::string_view attribute = column->Attribute();
    DataValue& value = row[column->name];
    if (attribute == AttrType::Text) {
      value = ToText(objs[index]);
    } else if (attribute == AttrType::Real) {
      value = ToReal(objs[index]);
    } else {
      // Every attribute other than Text and Real is read as an integer.
      value = ToInteger(objs[index]);
    }
  }
  return row;
}

std::string ExtractEntryFromBuffer(std::string_view archive) {
  auto entry = engine::ZipArchive::ReadFirstEntry(archive, kMaxTextBytes);
  Require(entry.has_value(), "the archive has no entry that can be read");
  return std::move(*entry);
}

}  // namespace

bool IsPlainSegment(std::string_view text) {
  // The dots need their own test, because percent-encoding leaves them unchanged although they
  // have a meaning in a path.
  return !text.empty() && text != "." && text != ".." && engine::PercentEncode(text) == text;
}

bool HasReleases(std::string_view env) { return env == "stg" || env == "prd"; }

// Works on code points but has to match a combination of UTF-16 units. Below 0x10000 the constant
// changes the low bits: "A", 0x41, becomes 0x1B, and a second pass restores it. Above, the
// constant is applied to both ten-bit halves, and the result stays within the twenty bits that
// such a letter has.
std::string Scramble(std::string_view text) {
  std::u32string points = engine::DecodeUtf8(text);
  for (char32_t& point : points) {
    // Beyond the basic plane a letter is two code units, which carry ten bits of it each.
    point = point < 0x10000 ? point ^ kScramble
                            : 0x10000 + ((point - 0x10000) ^ (kScramble << 10 | kScramble));
  }
  return engine::EncodeUtf8(points);
}

std::string Pack(std::string_view text) {
  return engine::ZipArchive::Pack("master.json.encrypted", Scramble(text));
}

std::string GetUnzipData(std::string_view archive) {
  return Scramble(ExtractEntryFromBuffer(archive));
}

json Parse(std::string_view text) {
  // Must come before the parse, which would already build the nested values.
  Require(!IsNestedTooDeep(text), "the JSON is nested too deep");
  // With exceptions turned off, malformed text gives a discarded value, which is no object and
  // fails the next check.
  json root = json::parse(text, nullptr, false);
  // The order matters: indexing by key is valid for an object but throws for a list or a number. A
  // missing root key is inserted as null and then refused.
  Require(root.is_object() && root[kRootKey].is_object(), "the text holds no master object");
  return std::move(root[kRootKey]);
}

std::optional<std::vector<DataRow>> ReadTable(const json& master, const TableSchema& schema) {
  const auto table = master.find(schema.name);
  if (table == master.end()) return std::nullopt;
  // An object in the table's place is an error, while null, a plain value or an empty list counts
  // as a missing table.
  Require(!table->is_object(), "a table is no list");
  if (!table->is_array() || table->empty()) return std::nullopt;
  // The limit is for data rows, so the two leading entries are added: 100,002 entries pass.
  Require(table->size() <= kFirstDataRow + kMaxRows, "a table has too many rows");

  const IndexDict indexDict = FindColumns(table->front(), schema);
  std::vector<DataRow> rows;
  // A table that has its names but no data gives an empty list, which differs from the nullopt of
  // a missing table.
  for (size_t i = kFirstDataRow; i < table->size(); ++i) {
    rows.push_back(CreateDataRow((*table)[i], indexDict));
  }
  return rows;
}

}  // namespace pellow::Shared::Database::MasterFile
