/*
 * Parses tab-separated master tables into rows of checked text cells that remember their file and
 * line. ReadSheet() is the one parser: it maps the header to schema positions, starts each row
 * from the defaults and passes the cells of the text through ReadCell(). The constructor then sets
 * whole tables through Replace(), while Override() lays partial ones over them through Merge().
 * Faults in the text become a BadTable that names the place.
 */
#include "publisher/master_tables.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "database/schema/master_rows.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/io/files.h"

namespace pellow::tools {
namespace {

namespace fs = std::filesystem;
using engine::Format;
using engine::ParseNumber;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Replace() and Merge() write the ids they make up to this position, so id must be the first
// column of each schema.
constexpr size_t kIdColumn = 0;

/// What one file holds. The cells of the columns that it leaves out are at their defaults.
struct Sheet {
  bool HasIds() const { return std::ranges::count(columns, kIdColumn) > 0; }

  std::vector<size_t> columns;  ///< Positions in the schema, in the order of the file.
  std::vector<SourceRow> rows;
};

std::set<fs::path> TableFilesIn(const fs::path& folder) {
  std::set<fs::path> files;
  for (const fs::path& file : fs::directory_iterator(folder)) {
    if (file.extension() == ".tsv") files.insert(file);
  }
  return files;
}

std::string ReadText(const fs::path& file) {
  auto text = engine::ReadFile(file);
  if (!text) throw BadTable(file, 1, "the file is missing or cannot be read");
  return std::move(*text);
}

std::string Unescape(const SourceRow& row, std::string_view cell) {
  std::string text;
  for (size_t at = 0; at < cell.size(); ++at) {
    if (cell[at] != '\\') {
      text += cell[at];
      continue;
    }
    // The position in this list of letters is also the position in the characters below: t is
    // found at 1 and gives a tab. A backslash at the end of the cell has no letter after it and is
    // refused as well.
    const size_t escape = ++at < cell.size() ? std::string_view("nt\\").find(cell[at]) : cell.npos;
    if (escape == cell.npos) row.Refuse(R"(a backslash must begin \n, \t or \\)");
    text += "\n\t\\"[escape];
  }
  return text;
}

std::string ReadCell(const SourceRow& row, const Column& column, const std::string& cell) {
  if (column.Attribute() == AttrType::Text) {
    if (engine::EncodeUtf8(engine::DecodeUtf8(cell)) == cell) return Unescape(row, cell);
    row.Refuse(Format("{0} is not UTF-8", column.name));
  }
  if (column.Attribute() == AttrType::Real) {
    // NAN stands in for a failed parse, so one test refuses both text that is no number and a
    // value that is not finite.
    if (std::isfinite(ParseNumber<float>(cell).value_or(NAN))) return cell;
    row.Refuse(Format("{0} \"{1}\" is no number", column.name, cell));
  }
  // Written anew from the number, so that two spellings of it are equal when Merge() compares keys
  // as text.
  if (const auto number = ParseNumber<int>(cell)) return std::to_string(*number);
  row.Refuse(Format("{0} \"{1}\" is no whole number", column.name, cell));
}

std::vector<size_t> ReadHeader(const SourceRow& header, const std::vector<std::string>& names) {
  std::vector<size_t> columns;
  for (const std::string& name : names) {
    const Column* column = header.schema.Find(name);
    if (!column) header.Refuse(Format("{0} has no column \"{1}\"", header.schema.name, name));
    if (std::ranges::count(names, name) > 1) header.Refuse(Format("{0} is named twice", name));
    columns.push_back(column - header.schema.columns.data());
  }
  return columns;
}

Sheet ReadSheet(const TableSchema& schema, std::string_view tsv, const std::string& file) {
  // Left in place, the mark would become part of the first column name, which the schema would not
  // know.
  if (tsv.starts_with(kByteOrderMark)) tsv.remove_prefix(kByteOrderMark.size());
  SourceRow blank{.schema = schema, .file = file};
  for (const Column& column : schema.columns) blank.cells.emplace_back(column.fallback);

  Sheet sheet;
  for (std::string& line : engine::Split(tsv, '\n')) {
    // Counted before empty lines are skipped, so that messages give the line as an editor shows
    // it.
    ++blank.line;
    if (line.ends_with('\r')) line.pop_back();
    if (line.empty()) continue;
    const std::vector<std::string> cells = engine::Split(line, '\t');
    if (sheet.columns.empty()) {
      sheet.columns = ReadHeader(blank, cells);
      continue;
    }
    SourceRow& row = sheet.rows.emplace_back(blank);
    if (cells.size() != sheet.columns.size()) {
      row.Refuse(Format("{0} cells under {1} columns", cells.size(), sheet.columns.size()));
    }
    for (size_t i = 0; i < cells.size(); ++i) {
      row.cells[sheet.columns[i]] = ReadCell(row, schema.columns[sheet.columns[i]], cells[i]);
    }
  }
  if (sheet.columns.empty()) throw BadTable(file, 1, "the line of column names is missing");
  return sheet;
}

// The search starts from 0, so an empty table gives 1. Merge() asks again for each new row, since
// the rows it has just appended count too.
int64_t NextId(const SourceTable& table) {
  int64_t highest = 0;
  for (const SourceRow& row : table.rows) highest = std::max<int64_t>(highest, row.Int("id"));
  return highest + 1;
}

}  // namespace

BadTable::BadTable(const std::string& file, int line, const std::string& reason)
    : runtime_error(Format("{0}:{1}: {2}", file, line, reason)) {}

const std::string& SourceRow::Text(std::string_view column) const {
  const Column* found = schema.Find(column);
  if (!found) throw std::logic_error(Format("{0} has no column {1}", schema.name, column));
  return cells[found - schema.columns.data()];
}

// Only for columns whose cells hold whole numbers: value() throws when the cell does not parse.
int SourceRow::Int(std::string_view column) const { return ParseNumber<int>(Text(column)).value(); }

void SourceRow::Refuse(const std::string& reason) const { throw BadTable(file, line, reason); }

MasterTables::MasterTables(const fs::path& folder) {
  for (const auto schemas : {VersionMasterSchemas(), GameMasterSchemas()}) {
    // The keys are views of the schema names and own nothing, so those names must outlive each
    // copy of the tables.
    for (const TableSchema& schema : schemas) _tables[schema.name].schema = schema;
  }
  // A file that is no table, and a table that has no file, are both refused.
  std::set<fs::path> files = TableFilesIn(folder);
  for (const auto& [name, table] : _tables) files.insert(folder / Format("{0}.tsv", name));
  for (const fs::path& file : files) Replace(file.stem().string(), ReadText(file), file);
}

void MasterTables::Override(const fs::path& folder) {
  for (const fs::path& file : TableFilesIn(folder)) {
    Merge(file.stem().string(), ReadText(file), file);
  }
}

void MasterTables::Replace(std::string_view name, std::string_view tsv, const std::string& file) {
  SourceTable& table = Find(name, file);
  // Parsed in full before the table is touched, so a refused text leaves the old rows.
  Sheet sheet = ReadSheet(table.schema, tsv, file);
  if (!sheet.HasIds()) {
    int id = 0;
    for (SourceRow& row : sheet.rows) row.cells[kIdColumn] = std::to_string(++id);
  }
  table.rows = std::move(sheet.rows);
  table.file = file;
}

// Changes go in row by row, so a key refused halfway leaves the earlier ones in the table.
void MasterTables::Merge(std::string_view name, std::string_view tsv, const std::string& file) {
  SourceTable& table = Find(name, file);
  Sheet sheet = ReadSheet(table.schema, tsv, file);
  const size_t key = sheet.columns.front();
  std::set<std::string> seen;

  for (SourceRow& change : sheet.rows) {
    const auto matches = [&](const SourceRow& row) { return row.cells[key] == change.cells[key]; };
    // The key must pick one row at most: refused are a key that comes twice in this text and one
    // that several rows of the table share.
    if (!seen.insert(change.cells[key]).second || std::ranges::count_if(table.rows, matches) > 1) {
      change.Refuse(Format("{0} \"{1}\" names more than one row", table.schema.columns[key].name,
                           change.cells[key]));
    }
    const auto row = std::ranges::find_if(table.rows, matches);
    if (row == table.rows.end()) {
      if (!sheet.HasIds()) change.cells[kIdColumn] = std::to_string(NextId(table));
      table.rows.push_back(change);
      continue;
    }
    // Only the listed columns are copied: the others in the change hold defaults, which would wipe
    // what the table has.
    for (const size_t column : sheet.columns) row->cells[column] = change.cells[column];
    // A later fault in the merged row is then reported at the override, even if its cause is a
    // cell from the base.
    row->file = change.file;
    row->line = change.line;
  }
}

const SourceTable& MasterTables::operator[](std::string_view table) const {
  return _tables.at(table);
}

SourceTable& MasterTables::Find(std::string_view table, const std::string& file) {
  const auto found = _tables.find(table);
  if (found == _tables.end()) throw BadTable(file, 1, Format("there is no table {0}", table));
  return found->second;
}

}  // namespace pellow::tools
