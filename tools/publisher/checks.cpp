#include "publisher/checks.h"

#include <cmath>
#include <set>

#include "database/schema/master_file.h"
#include "database/schema/master_rows.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"

namespace pellow::tools {
namespace {

using engine::Format;
using Rows = std::vector<SourceRow>;

constexpr int kSlots = 8;
constexpr int kNutSkinType = 3;

/// A column whose values name rows of `target`, by that table's column of the same name.
struct Reference {
  enum Zero { IsAnId, IsNone };

  std::string_view table, column, target;
  Zero zero = IsAnId;
};

constexpr Reference kReferences[] = {
    {"stage_order", "stage_id", "stage"},
    {"stage_order", "background_id", "background", Reference::IsNone},
    {"stage", "content_id", "stage_content"},
    {"stage", "position_id", "stage_position"},
    {"stage_special_order", "stage_id", "stage_special"},
    {"stage_special_order", "background_id", "background", Reference::IsNone},
    {"stage_special", "content_id", "stage_content"},
    {"stage_special", "position_id", "stage_position"},
    {"stage_plate_content", "content_id", "stage_content"},
    {"stage_position", "stage_position_detail_id", "stage_position_detail", Reference::IsNone},
    {"stage_position", "material_change_set_id", "stage_material_change_set", Reference::IsNone},
    {"stage_position_row", "position_name", "stage_position"},
    {"finger_tutorial", "stage_id", "stage_order"},
    {"finger_tutorial", "sequence_id", "finger_tutorial_step"},
    {"skin_piece", "skin_id", "skin"},
    {"stage_clear_gift_skin", "skin_id", "skin"},
    {"background", "skin_id", "skin", Reference::IsNone},
    {"daily_mission", "reward_id", "reward", Reference::IsNone},
};

std::set<std::string> ValuesOf(const Rows& rows, std::string_view column) {
  std::set<std::string> values;
  for (const SourceRow& row : rows) values.insert(row.Text(column));
  return values;
}

Rows VisibleSkins(const MasterTables& tables) {
  Rows skins = tables["skin"].rows;
  std::erase_if(skins, [](const SourceRow& skin) { return skin.Int("is_visible") == 0; });
  return skins;
}

/// A container's piece or plate mark; the slots count from 1 at the bottom.
int Slot(const SourceRow& container, int slot) {
  return container.Int("piece_" + std::to_string(slot));
}

void CheckUnique(const Rows& rows, std::initializer_list<std::string_view> columns) {
  std::map<std::string, const SourceRow*> seen;
  for (const SourceRow& row : rows) {
    std::string key;
    for (const std::string_view column : columns) {
      key.append(key.empty() ? "" : " with ").append(column).append(" ").append(row.Text(column));
    }
    const auto [first, isNew] = seen.emplace(key, &row);
    if (!isNew) {
      row.Refuse(
          Format("{0} is already in {1}:{2}", key, first->second->file, first->second->line));
    }
  }
}

void CheckKeys(const MasterTables& tables) {
  for (const auto schemas : {VersionMasterSchemas(), GameMasterSchemas()}) {
    for (const TableSchema& schema : schemas) CheckUnique(tables[schema.name].rows, {"id"});
  }
  CheckUnique(tables["finger_tutorial"].rows, {"stage_id"});
  CheckUnique(VisibleSkins(tables), {"skin_id"});
  CheckUnique(tables["skin_piece"].rows, {"skin_id", "piece_id"});
}

void CheckReleases(const MasterTables& tables) {
  for (const TableSchema& schema : VersionMasterSchemas()) {
    const SourceTable& table = tables[schema.name];
    if (table.rows.empty()) throw BadTable(table.file, 1, "the table needs a row");
  }
  for (const SourceRow& release : tables["released_master"].rows) {
    if (!MasterFile::IsPlainSegment(release.Text("app_version"))) {
      release.Refuse("app_version cannot be part of a file name");
    }
    // The game holds version 0 to mean that it has to download.
    if (release.Int("android_master_version") < 1) {
      release.Refuse("android_master_version must be at least 1");
    }
  }
}

void CheckReferences(const MasterTables& tables) {
  for (const auto& [table, column, target, zero] : kReferences) {
    const std::set<std::string> known = ValuesOf(tables[target].rows, column);
    for (const SourceRow& row : tables[table].rows) {
      const std::string& value = row.Text(column);
      if (known.contains(value) || (zero == Reference::IsNone && value == "0")) continue;
      row.Refuse(Format("{0} {1} is not in {2}", column, value, target));
    }
  }
}

void CheckDefaultSkins(const MasterTables& tables) {
  const std::set<std::string> keywords{"default_skin_id", "default_container_skin_id",
                                       "default_theme_skin_id"};
  const std::set<std::string> visible = ValuesOf(VisibleSkins(tables), "skin_id");
  for (const SourceRow& parameter : tables["parameter"].rows) {
    if (!keywords.contains(parameter.Text("keyword"))) continue;
    const float skinId = engine::ParseNumber<float>(parameter.Text("number")).value();
    if (!visible.contains(Format("{0}", std::trunc(skinId)))) {
      parameter.Refuse(Format("skin_id {0} is no visible skin", skinId));
    }
  }
}

/// Any stage can be played with any nut skin, so each needs a piece for every colour in use.
void CheckColours(const MasterTables& tables) {
  std::map<int, const SourceRow*> firstUses;
  for (const SourceRow& container : tables["stage_content"].rows) {
    for (int slot = 1; slot <= kSlots; ++slot) firstUses.emplace(Slot(container, slot), &container);
  }
  firstUses.erase(0);

  std::set<std::pair<int, int>> pieces;
  for (const SourceRow& piece : tables["skin_piece"].rows) {
    pieces.emplace(piece.Int("skin_id"), piece.Int("piece_id"));
  }
  for (const SourceRow& skin : VisibleSkins(tables)) {
    if (skin.Int("skin_type") != kNutSkinType) continue;
    for (const auto& [colour, container] : firstUses) {
      if (pieces.contains({skin.Int("skin_id"), colour})) continue;
      container->Refuse(
          Format("colour {0} is not in skin_piece for skin_id {1}", colour, skin.Int("skin_id")));
    }
  }
}

using Containers = std::vector<const SourceRow*>;

std::map<int, Containers> ByContent(const SourceTable& table) {
  std::map<int, Containers> contents;
  for (const SourceRow& row : table.rows) contents[row.Int("content_id")].push_back(&row);
  return contents;
}

/// A mark is the left half of a plate; the piece beside it in the next container is the right one.
void CheckPlatesOf(const Containers& plates, const Containers& pieces) {
  const auto hasPiece = [&](size_t container, int slot) {
    return container < pieces.size() && Slot(*pieces[container], slot) != 0;
  };
  if (plates.size() != pieces.size()) {
    plates.back()->Refuse(
        Format("{0} rows of plates for {1} containers", plates.size(), pieces.size()));
  }
  for (size_t i = 0; i < plates.size(); ++i) {
    const SourceRow& row = *plates[i];
    for (int slot = 1; slot <= kSlots; ++slot) {
      if (Slot(row, slot) == 0) continue;
      if (Slot(row, slot) != 1) row.Refuse(Format("piece_{0} is neither 0 nor 1", slot));
      if (!hasPiece(i, slot)) row.Refuse(Format("the plate at piece_{0} is on no piece", slot));
      if (!hasPiece(i + 1, slot) || Slot(*plates[i + 1], slot) != 0) {
        row.Refuse(Format("the plate at piece_{0} has no partner in the next container", slot));
      }
    }
  }
}

void CheckPlates(const MasterTables& tables) {
  const auto contents = ByContent(tables["stage_content"]);
  for (const auto& [contentId, plates] : ByContent(tables["stage_plate_content"])) {
    CheckPlatesOf(plates, contents.at(contentId));
  }
}

}  // namespace

void Check(const MasterTables& tables) {
  CheckKeys(tables);
  CheckReleases(tables);
  CheckReferences(tables);
  CheckDefaultSkins(tables);
  CheckColours(tables);
  CheckPlates(tables);
}

}  // namespace pellow::tools
