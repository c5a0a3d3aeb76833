// Game masters that can be read but not played, each with the refusal that the publisher gives.
// The game refuses the same ones when it downloads them, by the same rules.
#pragma once

#include <string>
#include <vector>

#include "publisher/master_tables.h"

namespace pellow::test {

struct BadMaster {
  std::string name;
  std::string table;
  /// Merged into the shipped tables from the file "bad.tsv"; with `replaces`, the table's only
  /// rows.
  std::string tsv;
  bool replaces = false;
  /// How the publisher's message ends: "file:line: reason".
  std::string refusal;

  /// Applies the change to `tables`.
  void Spoil(tools::MasterTables& tables) const;
};

/// Stage 3, on layout 405, holds the content 3, whose five containers are rows 8 to 12 of
/// stage_content.
std::vector<BadMaster> BadMasters();

}  // namespace pellow::test
