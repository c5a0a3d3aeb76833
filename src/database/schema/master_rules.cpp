/*
 * Checks that the tables of a master can be played, and stops with an UnplayableMaster at the
 * first broken rule it meets. CheckGameMaster() and CheckPublishedMaster() both run CheckRules(),
 * whose order matters: later rules look rows up without checking what earlier ones have
 * established. The rules read rows through Table, which points into the caller's tables and turns
 * a row's address into the row number of the refusal. For the rules about moves and plates,
 * PlaysOf() deals the stages and sets up a board for each deal. The remaining functions turn raw
 * values, such as layout names, parameters and dates, into checked ones.
 */
#include "database/schema/master_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "rules/colours.h"

namespace pellow::Shared::Database {
namespace MasterRules {
namespace {

using engine::Format;
using Rows = std::vector<DataRow>;

// Pieces and plate marks lie in the columns piece_1 to piece_8, so each loop over slots runs from
// 1 to kSlots inclusive.
constexpr int kSlots = 8;
// CheckSkins() takes kNutSkinType as the highest kind, so a new kind with a higher number is
// refused until that bound moves too.
constexpr int kBoltSkinType = 1, kThemeSkinType = 2, kNutSkinType = 3;

/// Who refuses a master that breaks a rule: the game as well as the publisher, or the publisher
/// alone.
enum class Keeper { Game, Publisher };

/// A column whose values name rows of `target`, by that table's column of the same name.
struct Reference {
  // With IsNone an integer 0 passes without a row in the target. With IsAnId a 0 is looked up like
  // any other value. A null is not a 0, so IsNone does not let it pass.
  enum Zero { IsAnId, IsNone };

  std::string_view table, column, target;
  Zero zero = IsAnId;
  /// The publisher's alone where the game never reads the row, or falls back when it finds none.
  Keeper keeper = Keeper::Game;
};

// Entries that name no keeper fall to Keeper::Game. Those for content_id and position_id of both
// stage tables must stay the game's, because LayoutOf(), CheckStagesFit() and PlayOf() use the
// rows found by these ids without a check of their own.
constexpr Reference kReferences[] = {
    {"stage_order", "stage_id", "stage", Reference::IsAnId, Keeper::Publisher},
    {"stage_order", "background_id", "background", Reference::IsNone, Keeper::Publisher},
    {"stage", "content_id", "stage_content"},
    {"stage", "position_id", "stage_position"},
    {"stage_special_order", "stage_id", "stage_special"},
    {"stage_special_order", "background_id", "background", Reference::IsNone, Keeper::Publisher},
    {"stage_special", "content_id", "stage_content"},
    {"stage_special", "position_id", "stage_position"},
    {"stage_plate_content", "content_id", "stage_content", Reference::IsAnId, Keeper::Publisher},
    {"stage_position", "stage_position_detail_id", "stage_position_detail", Reference::IsNone},
    {"stage_position", "material_change_set_id", "stage_material_change_set", Reference::IsNone},
    {"stage_position_row", "position_name", "stage_position", Reference::IsAnId, Keeper::Publisher},
    {"finger_tutorial", "stage_id", "stage_order", Reference::IsAnId, Keeper::Publisher},
    {"finger_tutorial", "sequence_id", "finger_tutorial_step", Reference::IsAnId,
     Keeper::Publisher},
    {"skin_piece", "skin_id", "skin", Reference::IsAnId, Keeper::Publisher},
    {"stage_clear_gift_skin", "skin_id", "skin"},
    {"background", "skin_id", "skin", Reference::IsNone, Keeper::Publisher},
    {"daily_mission", "reward_id", "reward", Reference::IsNone},
};

/// What a stage cannot be played without. Special stages are offered only when there are some.
constexpr std::string_view kNeeded[] = {"stage_order", "stage", "stage_content", "stage_position",
                                        "parameter",   "word",  "skin"};

// CheckParameters() refuses a number outside the range, while InEnumeration() replaces it by the
// fallback. Each fallback lies within its own range, so a listed keyword yields a member whatever
// number comes in.
constexpr Enumeration kEnumerations[] = {
    {"start_effect_type", 0, 2, 0},
    {"tutorial_text_show_type_temporary", 1, 2, 1},
    {"tutorial_text_show_type_permanent", 1, 2, 1},
    {"move_piece_speed_type", 0, 1, 0},
    {"nut_move_type", 0, 1, 0},
    {"hidden_gimmick_shape_type", 0, 1, 0},
    {"camera_position_adjust_mode", 1, 3, 1},
    {"interstitial_timing_on_clear", 0, 4, 0},
    {"vibrate_type_on_pick_piece", 0, 3, 0},
    {"vibrate_type_on_put_piece", 0, 3, 0},
    {"vibrate_type_on_piece_container_clear", 0, 3, 0},
    {"vibrate_type_on_stage_clear", 0, 3, 0},
    {"vibrate_type_on_use_revert", 0, 3, 0},
    {"vibrate_type_on_use_add_container", 0, 3, 0},
};

// The refusal in CheckCountTypes() spells these names out again, so a change here needs the same
// change there.
constexpr std::string_view kCountTypes[] = {"None", "Daily", "Total", "Continue", "Max"};

/// The rows of one table, and the way to refuse one of them.
class Table {
 public:
  // A table that is absent leaves _rows null and then looks like an empty one. The object holds
  // only a view of the name and a pointer to the rows, so both must outlive it.
  Table(const Tables& tables, std::string_view name) : _name(name) {
    const auto found = tables.find(name);
    if (found != tables.end()) _rows = &found->second;
  }

  // The span points into the vector held by the tables and not into this object, so a loop may
  // walk the rows of a temporary Table.
  std::span<const DataRow> Rows() const { return _rows ? *_rows : std::span<const DataRow>(); }

  // The row number is the distance from the first row, so the row must be an element of this very
  // table. A copy, or a row of another table, would give a meaningless number.
  [[noreturn]] void Refuse(const DataRow& row, const std::string& reason) const {
    throw UnplayableMaster(_name, &row - _rows->data(), reason);
  }
  // For faults that no single row carries, such as an empty table or a missing parameter; the
  // refusal then has no row number.
  [[noreturn]] void RefuseAll(const std::string& reason) const {
    throw UnplayableMaster(_name, std::nullopt, reason);
  }
  // Both rows must be elements of this table, as for Refuse(): the later one is reported as the
  // fault and the earlier one beside it.
  [[noreturn]] void RefuseRepeat(const DataRow& row, const DataRow& first,
                                 const std::string& key) const {
    throw UnplayableMaster::Repeated(_name, &row - _rows->data(), &first - _rows->data(), key);
  }

 private:
  std::string_view _name;
  const std::vector<DataRow>* _rows = nullptr;
};

// Anything but an integer reads as 0, a null or a real number included, so an unfilled piece
// column looks like an empty slot.
int64_t Int(const DataRow& row, std::string_view column) {
  const auto* number = std::get_if<int64_t>(&row[column]);
  return number ? *number : 0;
}

// An integer is not converted: a value stored as int64_t reads as 0 here.
double Real(const DataRow& row, std::string_view column) {
  const auto* number = std::get_if<double>(&row[column]);
  return number ? *number : 0;
}

const std::string& Text(const DataRow& row, std::string_view column) {
  // Static because a reference is returned, which must stay valid after the call when the column
  // holds no text.
  static const std::string kNone;
  const auto* text = std::get_if<std::string>(&row[column]);
  return text ? *text : kNone;
}

// Serves the messages only. A null gives an empty text.
std::string TextOf(const DataValue& value) {
  if (const auto* number = std::get_if<int64_t>(&value)) return std::to_string(*number);
  if (const auto* number = std::get_if<double>(&value)) return Format("{0}", *number);
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  return "";
}

/// A container's piece or plate mark; the slots count from 1 at the bottom.
int Slot(const DataRow& container, int slot) {
  return static_cast<int>(Int(container, "piece_" + std::to_string(slot)));
}

// The pointers lead into the tables' own rows, so a skin found here can be handed to Refuse() and
// must not outlive the tables.
std::vector<const DataRow*> VisibleSkins(const Table& skins) {
  std::vector<const DataRow*> visible;
  for (const DataRow& skin : skins.Rows()) {
    if (Int(skin, "is_visible") != 0) visible.push_back(&skin);
  }
  return visible;
}

using Containers = std::vector<const DataRow*>;

// The rows of one content keep their order in the table. That order numbers the containers: index
// 0 is the first bolt, and a plate joins a container to the one after it.
std::map<int64_t, Containers> ByContent(const Table& table) {
  std::map<int64_t, Containers> contents;
  for (const DataRow& row : table.Rows()) contents[Int(row, "content_id")].push_back(&row);
  return contents;
}

// An absent table and an empty one are refused alike, since Table shows no rows for either.
void CheckNeeded(const Tables& tables) {
  for (const std::string_view name : kNeeded) {
    const Table table(tables, name);
    if (table.Rows().empty()) table.RefuseAll("the table needs a row");
  }
}

void CheckReferences(const Tables& tables, Keeper keeper) {
  for (const auto& [name, column, target, zero, kept] : kReferences) {
    // One call handles one keeper's references, so the publisher needs two calls to cover the
    // whole list.
    if (kept != keeper) continue;
    std::set<DataValue> known;
    // If the target table is absent or empty nothing is known, and each value is refused except a
    // 0 under IsNone.
    for (const DataRow& row : Table(tables, target).Rows()) known.insert(row[column]);
    const Table table(tables, name);
    for (const DataRow& row : table.Rows()) {
      const DataValue& value = row[column];
      // Values are compared with their type, so an integer 5 does not match a real 5.0 in the
      // target.
      if (known.contains(value) || (zero == Reference::IsNone && value == DataValue(int64_t{0}))) {
        continue;
      }
      table.Refuse(row, Format("{0} {1} is not in {2}", column, TextOf(value), target));
    }
  }
}

void CheckPieces(const Table& contents) {
  for (const DataRow& container : contents.Rows()) {
    for (int slot = 1; slot <= kSlots; ++slot) {
      const int colour = Slot(container, slot);
      // A 0 passes because it marks an empty slot.
      if (colour < 0 || colour > Colours::kCount) {
        contents.Refuse(container, Format("piece_{0} {1} is no colour from 1 to {2}", slot, colour,
                                          Colours::kCount));
      }
    }
  }
}

/// Leaves of the tables that may hold rows for no stage only the rows that play reads: the layouts,
/// contents and plates of the stages.
void KeepPlayedRows(Tables& tables) {
  // Both stage tables share the layouts and contents, so the ids of both are gathered before
  // anything is erased. Erasing after each table would drop the rows that only the other one uses.
  std::set<DataValue> positions, contents;
  for (const std::string_view name : {"stage", "stage_special"}) {
    for (const DataRow& stage : Table(tables, name).Rows()) {
      positions.insert(stage["position_id"]);
      contents.insert(stage["content_id"]);
    }
  }
  const auto keep = [&](std::string_view name, std::string_view column,
                        const std::set<DataValue>& used) {
    // An absent table is left absent; whether it is needed is for CheckNeeded() to decide.
    if (const auto found = tables.find(name); found != tables.end()) {
      std::erase_if(found->second, [&](const DataRow& row) { return !used.contains(row[column]); });
    }
  };
  keep("stage_position", "position_id", positions);
  keep("stage_content", "content_id", contents);
  keep("stage_plate_content", "content_id", contents);
}

void CheckLayouts(const Table& positions) {
  for (const DataRow& position : positions.Rows()) {
    const std::string& name = Text(position, "position_name");
    if (!LayoutNamed(name))
      positions.Refuse(position, Format("position_name {0} is no layout", name));
  }
}

/// The layout of a stage, whose position and name CheckReferences() and CheckLayouts() have seen.
LayoutSize LayoutOf(const Tables& tables, const DataRow& stage) {
  const Table positions(tables, "stage_position");
  // Of two rows with one position_id the first counts.
  const auto position =
      std::ranges::find(positions.Rows(), Int(stage, "position_id"),
                        [](const DataRow& row) { return Int(row, "position_id"); });
  return LayoutNamed(Text(*position, "position_name")).value();
}

/// Every bolt of a layout holds its capacity, and a bolt is cleared when it holds that many of one
/// colour, so each colour must come in whole bolts.
void CheckStagesFit(const Tables& tables, std::string_view name) {
  const Table stages(tables, name);
  const auto contents = ByContent(Table(tables, "stage_content"));
  for (const DataRow& stage : stages.Rows()) {
    const LayoutSize layout = LayoutOf(tables, stage);
    const Containers& containers = contents.at(Int(stage, "content_id"));

    // Fewer containers than bolts are allowed.
    if (std::ssize(containers) > layout.bolts) {
      stages.Refuse(stage, Format("content_id {0} has {1} containers, more than the {2} bolts of "
                                  "layout {3}",
                                  Int(stage, "content_id"), containers.size(), layout.bolts,
                                  LayoutName(layout)));
    }
    std::map<int, int> counts;
    for (const DataRow* container : containers) {
      int pieces = 0;
      for (int slot = 1; slot <= kSlots; ++slot) {
        // Only filled slots count, so gaps take no room: pieces in slots 1, 3 and 6 make three
        // pieces, which fit a bolt of capacity 4 although slot 6 lies above it.
        if (const int colour = Slot(*container, slot)) ++counts[colour], ++pieces;
      }
      if (pieces > layout.capacity) {
        stages.Refuse(stage, Format("content_id {0} has a container of {1} pieces, more than a "
                                    "bolt of layout {2} holds",
                                    Int(stage, "content_id"), pieces, LayoutName(layout)));
      }
    }
    // Without this check a content of empty slots would pass, because the loop over the colours
    // below would have nothing to test.
    if (counts.empty()) {
      stages.Refuse(stage, Format("content_id {0} has no pieces", Int(stage, "content_id")));
    }
    for (const auto& [colour, count] : counts) {
      // With a capacity of 4, 8 pieces of a colour fill two bolts and pass, while 6 leave 2 over
      // and are refused.
      if (count % layout.capacity == 0) continue;
      stages.Refuse(stage, Format("content_id {0} has {1} pieces of colour {2}, which bolts of {3} "
                                  "cannot clear",
                                  Int(stage, "content_id"), count, colour, layout.capacity));
    }
  }
}

// The fraction is cut off, so 2.9 reads as 2; WholeNumber() also settles NaN and numbers beyond
// the range of int.
int64_t Whole(const DataRow& parameter) { return WholeNumber(Real(parameter, "number")); }

/// The parameter rows by keyword; of two rows with one keyword the later counts, as in the game.
std::map<std::string, const DataRow*, std::less<>> ParametersByKeyword(const Table& parameters) {
  std::map<std::string, const DataRow*, std::less<>> rows;
  for (const DataRow& row : parameters.Rows()) rows[Text(row, "keyword")] = &row;
  return rows;
}

/// A parameter as the game reads a whole one, and 0 when there is none.
int64_t WholeParameter(const Tables& tables, std::string_view keyword) {
  const auto parameters = ParametersByKeyword(Table(tables, "parameter"));
  const auto row = parameters.find(keyword);
  return row == parameters.end() ? 0 : Whole(*row->second);
}

/// The nuts of a container from the bottom up, with the slot that each came from.
std::vector<std::pair<int, int>> NutsOf(const DataRow& container) {
  // The index in this list is the nut's height once the gaps are closed. With piece_1 = 3, piece_2
  // = 0 and piece_3 = 5 the list is (3, 1), (5, 3), so the nut of slot 3 stands at height 1.
  std::vector<std::pair<int, int>> nuts;
  for (int slot = 1; slot <= kSlots; ++slot) {
    if (const int colour = Slot(container, slot)) nuts.emplace_back(colour, slot);
  }
  return nuts;
}

/// The rows of a table of contents by content_id, built once for all the plays of a master.
struct Contents {
  explicit Contents(const Tables& tables)
      : pieces(ByContent(Table(tables, "stage_content"))),
        plates(ByContent(Table(tables, "stage_plate_content"))) {}

  // The maps hold pointers to the rows of the tables they were built from, so those tables must
  // stay alive and unchanged while the maps are in use.
  std::map<int64_t, Containers> pieces, plates;
};

/// A container's row as the set-up of a board reads it.
StageSetup::Slots SlotsOf(const DataRow& container) {
  StageSetup::Slots slots{};
  // Slots count from 1 in the column names and from 0 in the array.
  for (int slot = 1; slot <= kSlots; ++slot) slots[slot - 1] = Slot(container, slot);
  return slots;
}

std::vector<StageSetup::Slots> SlotsOf(const Containers& containers) {
  std::vector<StageSetup::Slots> slots;
  for (const DataRow* container : containers) slots.push_back(SlotsOf(*container));
  return slots;
}

/// The board of a stage as the game sets it up (StageSetup::SetUp()).
StagePlay PlayOf(const Tables& tables, const Contents& contents, std::string_view table, size_t row,
                 const StageDeal::Gimmicks& gimmicks) {
  // The row is an index into the table named beside it, and it is kept in the play so that a
  // refusal can point back at the stage.
  const DataRow& stage = Table(tables, table).Rows()[row];
  StagePlay play{.table = table,
                 .row = row,
                 .stageId = static_cast<int>(Int(stage, "stage_id")),
                 .layout = LayoutOf(tables, stage)};
  const int64_t contentId = Int(stage, "content_id");
  const auto marks = contents.plates.find(contentId);
  std::optional<std::vector<StageSetup::Slots>> plates;
  // Plates are set up only when this deal has them and the content has plate rows. Otherwise
  // SetUp() gets a null pointer instead of a list.
  if (gimmicks.plates && marks != contents.plates.end()) plates = SlotsOf(marks->second);
  play.board = StageSetup::SetUp(play.layout.capacity, play.layout.bolts,
                                 SlotsOf(contents.pieces.at(contentId)),
                                 plates ? &*plates : nullptr, gimmicks.hidden, gimmicks.invisible);
  return play;
}

/// A stage without a first move can never be won, and offers no booster either: in every way in
/// which a level deals it, some nut can be moved at once.
void CheckFirstMoves(const Tables& tables) {
  // Read once, since the same two parameters apply to each play of the master.
  const MoveParameters parameters = MoveParametersOf(tables);
  for (const StagePlay& play : PlaysOf(tables)) {
    if (HasFirstMove(play, parameters)) continue;
    const Table table(tables, play.table);
    table.Refuse(table.Rows()[play.row], Format("stage_id {0}{1} allows no move at its start",
                                                play.stageId, WithGimmicks(play)));
  }
}

/// A plate that can never come free keeps its bolts from being finished, so the stage cannot be
/// won, in the way that it is dealt with plates, without a booster: an added bolt may give the room
/// that it lacks, so only the publisher refuses it. The row at fault is the plate's.
void CheckPlatesComeFree(const Tables& tables) {
  const Contents contents(tables);
  const Table plates(tables, "stage_plate_content");
  for (const StagePlay& play : PlaysOf(tables)) {
    // The bolt in the result numbers the container that carries the left half of the plate,
    // counted from 0.
    const auto stuck = StageSetup::FindStuckPlate(play.board);
    if (!stuck) continue;
    const int64_t contentId = Int(Table(tables, play.table).Rows()[play.row], "content_id");
    // The bolt can index the plate rows because CheckPlates() has already required one plate row
    // for each container. The message counts containers from 1, so bolt 0 appears as containers 1
    // and 2.
    plates.Refuse(
        *contents.plates.at(contentId)[stuck->bolt],
        Format("the plate at piece_{0} never comes free in stage_id {1} on layout {2}: "
               "with its halves on top of containers {3} and {4}, the other {5} nuts have "
               "only {6} places",
               play.board.slots[stuck->bolt][stuck->height], play.stageId, LayoutName(play.layout),
               stuck->bolt + 1, stuck->bolt + 2, stuck->others, stuck->places));
  }
}

/// A mark is the left half of a plate. Its right half is the nut at the same height in the next
/// container, as the game joins them, which is the nut beside it where neither has an empty slot
/// below.
void CheckPlatesOf(const Table& table, const Containers& plates, const Containers& pieces) {
  // The two lists are matched by position, so they must be equally long before the loop below may
  // index one by the other. The last plate row takes the blame, and there is one, as ByContent()
  // makes no empty lists.
  if (plates.size() != pieces.size()) {
    table.Refuse(*plates.back(),
                 Format("{0} rows of plates for {1} containers", plates.size(), pieces.size()));
  }
  for (size_t i = 0; i < plates.size(); ++i) {
    const DataRow& row = *plates[i];
    const auto nuts = NutsOf(*pieces[i]);
    // The last container has no next one and gets an empty list, so a mark on it is refused below
    // for want of a partner.
    const auto next = i + 1 < pieces.size() ? NutsOf(*pieces[i + 1]) : decltype(nuts)();
    for (int slot = 1; slot <= kSlots; ++slot) {
      if (Slot(row, slot) == 0) continue;
      if (Slot(row, slot) != 1) table.Refuse(row, Format("piece_{0} is neither 0 nor 1", slot));
      // Looks for the slot and not the colour: the mark must sit on a filled slot of its own
      // container.
      const auto nut = std::ranges::find(nuts, slot, &std::pair<int, int>::second);
      if (nut == nuts.end()) {
        table.Refuse(row, Format("the plate at piece_{0} is on no piece", slot));
      }
      const size_t height = nut - nuts.begin();
      // Suppose the marked nut is at height 1 and the next container has nuts in slots 1 and 4.
      // The partner is then the nut in slot 4, and piece_4 of the next plate row must be 0, as a
      // nut cannot be the right half of one plate and the left half of another. The height is
      // tested first, which also keeps plates[i + 1] within the list.
      if (height >= next.size() || Slot(*plates[i + 1], next[height].second) != 0) {
        table.Refuse(row,
                     Format("the plate at piece_{0} has no partner in the next container", slot));
      }
    }
  }
}

void CheckPlates(const Tables& tables) {
  const Table plates(tables, "stage_plate_content");
  const auto contents = ByContent(Table(tables, "stage_content"));
  for (const auto& [contentId, rows] : ByContent(plates)) {
    // Plates of a content that no stage can hold are never read.
    if (const auto pieces = contents.find(contentId); pieces != contents.end()) {
      CheckPlatesOf(plates, rows, pieces->second);
    }
  }
}

/// A skin of a kind or a way that this version does not know may be meant for a later one: the game
/// never reads it while it is invisible.
void CheckSkins(const Table& skins, Keeper keeper) {
  for (const DataRow& skin : skins.Rows()) {
    // The game's call looks at the visible skins and the publisher's at the invisible ones, so the
    // two calls together cover them all.
    if ((Int(skin, "is_visible") != 0) != (keeper == Keeper::Game)) continue;
    if (const int64_t type = Int(skin, "skin_type"); type < 1 || type > kNutSkinType) {
      skins.Refuse(skin, Format("skin_type {0} is no kind of skin", type));
    }
    if (const int64_t way = Int(skin, "acquisition_type"); way < 0 || way > 2) {
      skins.Refuse(skin, Format("acquisition_type {0} is no way to get a skin", way));
    }
  }
}

/// Any stage can be played with any nut skin, so each needs a piece for every colour in use.
void CheckColours(const Tables& tables) {
  const Table contents(tables, "stage_content");
  std::map<int, const DataRow*> firstUses;
  for (const DataRow& container : contents.Rows()) {
    // emplace() keeps the first container seen with a colour, and that is the row a refusal names.
    for (int slot = 1; slot <= kSlots; ++slot) firstUses.emplace(Slot(container, slot), &container);
  }
  // Empty slots were collected along with the colours, and no skin needs a piece for them.
  firstUses.erase(0);

  std::set<std::pair<int64_t, int64_t>> pieces;
  for (const DataRow& piece : Table(tables, "skin_piece").Rows()) {
    pieces.emplace(Int(piece, "skin_id"), Int(piece, "piece_id"));
  }
  for (const DataRow* skin : VisibleSkins(Table(tables, "skin"))) {
    // Bolt and theme skins are passed over.
    if (Int(*skin, "skin_type") != kNutSkinType) continue;
    for (const auto& [colour, container] : firstUses) {
      if (pieces.contains({Int(*skin, "skin_id"), colour})) continue;
      // The fault is laid on the stage content that uses the colour, not on the skin that lacks
      // it.
      contents.Refuse(*container, Format("colour {0} is not in skin_piece for skin_id {1}", colour,
                                         Int(*skin, "skin_id")));
    }
  }
}

/// The keys by which the game caches these rows; a repeated one stops every start.
void CheckUnique(const Table& table, std::span<const DataRow* const> rows,
                 std::initializer_list<std::string_view> columns) {
  std::map<std::vector<DataValue>, const DataRow*> seen;
  for (const DataRow* row : rows) {
    std::vector<DataValue> key;
    // Becomes the key in the message, for example "skin_id 4 with piece_id 2", to which Repeated()
    // adds that it is repeated.
    std::string named;
    for (const std::string_view column : columns) {
      key.push_back((*row)[column]);
      named.append(named.empty() ? "" : " with ")
          .append(column)
          .append(" ")
          .append(TextOf((*row)[column]));
    }
    const auto [first, isNew] = seen.emplace(key, row);
    // When the key is already there emplace() changes nothing and returns the earlier entry, so
    // both rows can be reported.
    if (!isNew) table.RefuseRepeat(*row, *first->second, named);
  }
}

std::vector<const DataRow*> AllRows(const Table& table) {
  std::vector<const DataRow*> rows;
  for (const DataRow& row : table.Rows()) rows.push_back(&row);
  return rows;
}

void CheckKeys(const Tables& tables) {
  const Table tutorials(tables, "finger_tutorial"), skins(tables, "skin"),
      pieces(tables, "skin_piece");
  CheckUnique(tutorials, AllRows(tutorials), {"stage_id"});
  // Only visible skins are compared, so an invisible skin may share its skin_id with another.
  CheckUnique(skins, VisibleSkins(skins), {"skin_id"});
  CheckUnique(pieces, AllRows(pieces), {"skin_id", "piece_id"});
}

/// Lookups take the first row of an id, so the game never minds a repeated one.
void CheckIds(const Tables& tables) {
  for (const auto& [name, rows] : tables) {
    const Table table(tables, name);
    CheckUnique(table, AllRows(table), {"id"});
  }
}

void CheckCountTypes(const Table& missions) {
  for (const DataRow& mission : missions.Rows()) {
    const std::string& countType = Text(mission, "count_type");
    if (IsCountTypeName(countType)) continue;
    missions.Refuse(
        mission,
        Format("count_type \"{0}\" is none of None, Daily, Total, Continue and Max", countType));
  }
}

/// The skin that a player has of each kind before any other.
void CheckDefaultSkins(const Tables& tables) {
  constexpr std::pair<std::string_view, int64_t> kDefaults[] = {
      {"default_skin_id", kNutSkinType},
      {"default_container_skin_id", kBoltSkinType},
      {"default_theme_skin_id", kThemeSkinType}};
  const Table parameters(tables, "parameter");
  const auto byKeyword = ParametersByKeyword(parameters);
  const auto visible = VisibleSkins(Table(tables, "skin"));
  for (const auto& [keyword, type] : kDefaults) {
    const auto row = byKeyword.find(keyword);
    // A missing keyword has no row to blame, so the whole table is refused.
    if (row == byKeyword.end()) parameters.RefuseAll(Format("the table needs a row {0}", keyword));
    const int64_t id = Whole(*row->second);
    // The id and the kind must belong to one visible skin: a visible bolt skin with the right id
    // does not serve as the default nut skin.
    const bool named = std::ranges::any_of(visible, [&](const DataRow* skin) {
      return Int(*skin, "skin_id") == id && Int(*skin, "skin_type") == type;
    });
    if (!named) {
      parameters.Refuse(*row->second,
                        Format("skin_id {0} is no visible skin of type {1}", id, type));
    }
  }
}

void CheckParameters(const Tables& tables) {
  const Table parameters(tables, "parameter");
  for (const DataRow& parameter : parameters.Rows()) {
    const std::string& keyword = Text(parameter, "keyword");
    const double number = Real(parameter, "number");
    const auto enumeration = std::ranges::find(kEnumerations, keyword, &Enumeration::keyword);
    // Parameters outside the list may hold any number.
    if (enumeration == std::end(kEnumerations)) continue;
    // The upper bound leaves room for a fraction, which is cut off when the number is read. For a
    // range of 0 to 2, 2.5 passes and counts as 2, while 3 and -0.5 are refused.
    if (number < enumeration->first || number >= enumeration->last + 1) {
      parameters.Refuse(parameter, Format("{0} {1} is not one of {2} to {3}", keyword, number,
                                          enumeration->first, enumeration->last));
    }
  }
}

/// One or two digits, at `at`, as the format allows.
std::optional<int> Digits(std::string_view text, size_t& at, size_t fewest, size_t most) {
  // Reads at most `most` digits and moves `at` past them even when they are too few; the caller
  // gives up then, so the position no longer matters. The limit also keeps the value from
  // overflowing: the longest field here has 4 digits.
  size_t length = 0;
  int value = 0;
  while (length < most && at + length < text.size() && text[at + length] >= '0' &&
         text[at + length] <= '9') {
    value = value * 10 + (text[at + length++] - '0');
  }
  at += length;
  return length >= fewest ? std::optional(value) : std::nullopt;
}

bool Skip(std::string_view text, size_t& at, char separator) {
  // Steps over the character whether it matches or not, and returns false at the end of the text.
  return at < text.size() && text[at++] == separator;
}

/// The game's rules, and for the publisher its own as well. Each rule may take for
/// granted what the rules before it have seen.
void CheckRules(const Tables& tables, Keeper keeper) {
  const bool isPublisher = keeper == Keeper::Publisher;
  // Comes first so that an empty table is reported as such and not as a host of broken references
  // to it.
  CheckNeeded(tables);
  if (isPublisher) CheckIds(tables);
  CheckKeys(tables);
  // From here on a stage's content and position can be looked up without a check. CheckStagesFit()
  // would otherwise fail on a missing content with an exception that names no table or row.
  CheckReferences(tables, Keeper::Game);
  if (isPublisher) CheckReferences(tables, Keeper::Publisher);
  CheckPieces(Table(tables, "stage_content"));
  // Must come before the rules that call LayoutOf(), which takes the value of LayoutNamed() for
  // granted.
  CheckLayouts(Table(tables, "stage_position"));
  for (const std::string_view stages : {"stage", "stage_special"}) CheckStagesFit(tables, stages);
  // Must come before CheckPlatesComeFree(), which uses a bolt's number as an index into the plate
  // rows.
  CheckPlates(tables);
  CheckFirstMoves(tables);
  if (isPublisher) CheckPlatesComeFree(tables);
  CheckSkins(Table(tables, "skin"), Keeper::Game);
  if (isPublisher) CheckSkins(Table(tables, "skin"), Keeper::Publisher);
  CheckColours(tables);
  if (isPublisher) CheckParameters(tables);
  CheckDefaultSkins(tables);
  if (isPublisher) CheckCountTypes(Table(tables, "daily_mission"));
}

}  // namespace

// Fills only the columns that are null with the schema's fallback; a value that is there stays,
// whatever its type. An attribute other than Text or Real is taken as an integer. A numeric
// fallback that cannot be parsed makes value() throw, so the schema must give a readable one.
DataRow Complete(const TableSchema& schema, DataRow row) {
  for (const Column& column : schema.columns) {
    DataValue& value = row[column.name];
    if (!std::holds_alternative<std::monostate>(value)) continue;
    const std::string_view attribute = column.Attribute();
    if (attribute == AttrType::Text) {
      value = std::string(column.fallback);
    } else if (attribute == AttrType::Real) {
      value = engine::ParseNumber<double>(column.fallback).value();
    } else {
      value = engine::ParseNumber<int64_t>(column.fallback).value();
    }
  }
  return row;
}

// Lists the boards of the ordinary stages first and then those of the special ones. The references
// and layouts of the tables must have been checked before, since PlayOf() looks up contents and
// positions without a test of its own.
std::vector<StagePlay> PlaysOf(const Tables& tables) {
  const auto whole = [&](std::string_view keyword) {
    return static_cast<int>(WholeParameter(tables, keyword));
  };
  const auto deckOf = [&](std::string_view orders, std::string_view stages, int threshold,
                          int hideSpan) {
    const auto orderRow = [](const DataRow& order) {
      return StageDeal::OrderRow{Int(order, "stage_id"), Int(order, "enable_hide_gimmick"),
                                 Int(order, "enable_plate_gimmick"),
                                 Int(order, "enable_invisible_gimmick")};
    };
    return StageDeal::DeckOf(
        Table(tables, orders).Rows(), Table(tables, stages).Rows(), orderRow,
        [](const DataRow& stage) { return Int(stage, "stage_id"); }, threshold, hideSpan);
  };

  const Contents contents(tables);
  std::vector<StagePlay> plays;
  const auto add = [&](std::string_view table, const std::set<StageDeal::Dealt>& deals) {
    // A row that is dealt with several sets of gimmicks yields one play for each of them.
    for (const auto& [row, gimmicks] : deals) {
      plays.push_back(PlayOf(tables, contents, table, row, gimmicks));
    }
  };
  add("stage",
      StageDeal::NormalDeals(deckOf("stage_order", "stage", whole("random_release_mix_stage_order"),
                                    whole("enable_hide_gimmick_on_random_span_in_normal"))));
  add("stage_special",
      StageDeal::SpecialDeals(deckOf("stage_special_order", "stage_special",
                                     whole("random_release_mix_stage_special_order"), 0)));
  return plays;
}

bool HasFirstMove(const StagePlay& play, MoveParameters parameters) {
  return StageSetup::HasFirstMove(play.board, {.sameColor = parameters.isSameColour,
                                               .continuousMove = parameters.isContinuous});
}

// Describes the board as it was set up, not the deal that was asked for. With hidden nuts and
// plates the result is " with hidden plates", and without gimmicks it is empty, so it can follow a
// stage id directly.
std::string WithGimmicks(const StagePlay& play) {
  std::string gimmicks;
  if (play.board.hidden) gimmicks += " hidden";
  if (!play.board.plates.empty()) gimmicks += " plates";
  if (play.board.invisible) gimmicks += " invisible";
  return gimmicks.empty() ? "" : " with" + gimmicks;
}

// Only a whole value of 1 switches a rule on: a missing parameter reads as 0 and leaves it off,
// and so does a 2.
MoveParameters MoveParametersOf(const Tables& tables) {
  return {.isSameColour = WholeParameter(tables, "enable_same_color_rule") == 1,
          .isContinuous = WholeParameter(tables, "enable_continuous_piece_move") == 1};
}

// Takes the tables by value because KeepPlayedRows() erases from them, and the caller's rows must
// stay as they are. With the unused rows gone, a fault in a layout or content that no stage names
// does not stop the game.
void CheckGameMaster(Tables tables) {
  KeepPlayedRows(tables);
  CheckRules(tables, Keeper::Game);
}

// Nothing is left out here, so a faulty content or layout is refused even when no stage uses it.
void CheckPublishedMaster(const Tables& tables) { CheckRules(tables, Keeper::Publisher); }

std::optional<LayoutSize> LayoutNamed(std::string_view positionName) {
  const std::optional<int> number = engine::ParseNumber<int>(positionName);
  if (!number) return std::nullopt;
  // The last two digits are the bolts and what stands before them is the capacity: "405" is a
  // capacity of 4 with 5 bolts.
  const LayoutSize size{*number / 100, *number % 100};
  const bool fits = size.capacity >= kMinCapacity && size.capacity <= kMaxCapacity &&
                    size.bolts >= kMinBolts && size.bolts <= kMaxBolts;
  // Writing the size back must give the same text, so another spelling of the number, such as
  // "0405", is no layout.
  return fits && LayoutName(size) == positionName ? std::optional(size) : std::nullopt;
}

// The reverse of LayoutNamed(); it holds only while there are fewer than 100 bolts, as more would
// run into the capacity.
std::string LayoutName(LayoutSize size) { return std::to_string(size.capacity * 100 + size.bolts); }

std::span<const Enumeration> EnumeratedParameters() { return kEnumerations; }

int WholeNumber(double number) {
  using Limits = std::numeric_limits<int>;
  // Converting a double that int cannot hold is undefined, hence the clamp before the cast. NaN
  // has to be caught apart, because the clamp would let it through.
  return std::isnan(number)
             ? 0
             : static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

int InEnumeration(std::string_view keyword, float value) {
  const auto enumeration = std::ranges::find(kEnumerations, keyword, &Enumeration::keyword);
  // Tells whether the value can be cast to int, not whether it lacks a fraction. NaN fails the
  // comparison too, and such values count as 0 for an unlisted keyword and as the fallback for a
  // listed one.
  const bool isWhole = std::abs(value) < 1e9f;
  const int number = isWhole ? static_cast<int>(value) : 0;
  if (enumeration == std::end(kEnumerations)) return number;
  // The fraction is already gone here: 1.7 for start_effect_type gives 1, while 5 lies outside 0
  // to 2 and gives the fallback 0.
  const bool isMember = isWhole && number >= enumeration->first && number <= enumeration->last;
  return isMember ? number : enumeration->fallback;
}

// Only the part before the first colon is judged, without regard to case: "MailTo:" passes, and a
// text without a colon does not.
bool IsOpenableLink(std::string_view url) {
  const size_t colon = url.find(':');
  if (colon == url.npos) return false;
  const std::string scheme = engine::ToLower(url.substr(0, colon));
  return scheme == "https" || scheme == "http" || scheme == "mailto";
}

// The match is exact, so "daily" is not a name.
bool IsCountTypeName(std::string_view text) {
  return std::ranges::find(kCountTypes, text) != std::end(kCountTypes);
}

// Reads dates such as "2024-3-07 9:05:00": month, day and hour may have one digit, minute and
// second need two. Anything before or after the date makes it unreadable.
std::optional<MasterDate> ParseMasterDate(std::string_view text) {
  MasterDate date{};
  size_t at = 0;
  const auto field = [&](int& value, size_t fewest, size_t most, char then) {
    const std::optional<int> digits = Digits(text, at, fewest, most);
    // A `then` of '\0' means that no separator follows, as after the seconds.
    if (!digits || (then && !Skip(text, at, then))) return false;
    value = *digits;
    return true;
  };
  // The fields must be read in this order, since each starts where the one before it stopped; &&
  // ensures that and ends at the first failure.
  const bool isWhole = field(date.year, 4, 4, '-') && field(date.month, 1, 2, '-') &&
                       field(date.day, 1, 2, ' ') && field(date.hour, 1, 2, ':') &&
                       field(date.minute, 2, 2, ':') && field(date.second, 2, 2, '\0') &&
                       at == text.size();
  // The month has to be in range before it indexes kDays below. Hours, minutes and seconds need no
  // lower bound, as Digits() accepts no sign.
  if (!isWhole || date.month < 1 || date.month > 12 || date.hour > 23 || date.minute > 59 ||
      date.second > 59) {
    return std::nullopt;
  }
  constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // 2000 is a leap year because 400 divides it, while 1900 is not.
  const bool isLeap = (date.year % 4 == 0 && date.year % 100 != 0) || date.year % 400 == 0;
  const int days = date.month == 2 && !isLeap ? 28 : kDays[date.month - 1];
  if (date.day < 1 || date.day > days) return std::nullopt;
  return date;
}

}  // namespace MasterRules

// The base class gets the table and reason as one message, while the parts are kept as well for
// callers that want them singly. An empty row means that the table as a whole is at fault.
UnplayableMaster::UnplayableMaster(std::string_view table, std::optional<size_t> row,
                                   const std::string& reason)
    : UnreadableMaster(std::string(table) + ": " + reason),
      table(table),
      row(row),
      reason(reason) {}

// The row is the later of the two, and `earlier` the one that had the key first. The key is stored
// without the words added for the message.
UnplayableMaster UnplayableMaster::Repeated(std::string_view table, size_t row, size_t earlier,
                                            const std::string& key) {
  UnplayableMaster fault(table, row, key + " is repeated");
  fault.earlier = earlier;
  fault.key = key;
  return fault;
}

}  // namespace pellow::Shared::Database
