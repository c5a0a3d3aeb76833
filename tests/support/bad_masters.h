// Game masters that the publisher refuses, each with its refusal. The game refuses the same ones
// when it downloads them, by the same rules, unless what is wrong is only what it never reads or
// reads with a fallback.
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
  /// Whether the game plays it all the same.
  bool isPlayable = false;
  /// Merged after `tsv`, each into its table, from "bad.tsv" too.
  std::vector<std::pair<std::string, std::string>> alsoMerged;

  /// Applies the change to `tables`.
  void Spoil(tools::MasterTables& tables) const;
};

/// Stage 1, on layout 403, holds the content 1, whose three containers are rows 1 to 3 of
/// stage_content; stage 3, on layout 405, holds the content 3, whose five containers are rows 8 to
/// 12.
std::vector<BadMaster> BadMasters();

/// Game masters with stages that the game plays in the ways that they are dealt, and wins; the
/// publisher and the game take each. Their refusals are empty.
std::vector<BadMaster> WinnableMasters();

}  // namespace pellow::test
