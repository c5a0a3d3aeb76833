// The master tables of one environment as their authors wrote them, each row with the place that it
// came from. A plain value: copy it to make a variant. docs/master-data.md describes the files.
#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "database/schema/schema.h"

namespace pellow::tools {

/// Its message reads "file:line: reason".
struct BadTable : std::runtime_error {
  BadTable(const std::string& file, int line, const std::string& reason);
};

struct SourceRow {
  const std::string& Text(std::string_view column) const;
  int Int(std::string_view column) const;

  /// Throws BadTable for this row.
  [[noreturn]] void Refuse(const std::string& reason) const;

  TableSchema schema;
  std::vector<std::string> cells;  ///< One for each column of the schema.
  std::string file;
  int line = 0;
};

struct SourceTable {
  TableSchema schema;
  std::vector<SourceRow> rows;
  std::string file;
};

/// Whatever reads a table throws BadTable when it is malformed.
class MasterTables {
 public:
  /// Reads "<table>.tsv" in `folder` for every master table.
  explicit MasterTables(const std::filesystem::path& folder);

  /// Merges every table in `folder`.
  void Override(const std::filesystem::path& folder);

  /// Makes the rows of the text `tsv` the only ones of the table.
  void Replace(std::string_view table, std::string_view tsv, const std::string& file = "text");

  /// The first column of `tsv` is the key. A row whose key the table has changes the columns that
  /// it lists, and any other is appended.
  void Merge(std::string_view table, std::string_view tsv, const std::string& file = "text");

  const SourceTable& operator[](std::string_view table) const;

 private:
  SourceTable& Find(std::string_view table, const std::string& file);

  std::map<std::string_view, SourceTable> _tables;
};

}  // namespace pellow::tools
