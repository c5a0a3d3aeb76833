// What a game master must hold for every stage to be played, and the formats of the values that the
// game reads out of its texts. The rules are kept by two: the game refuses a download, or a stored
// master, only for what would stop play; the publisher holds the authors to every rule, so that
// their mistakes never reach a player. Each rule is the game's or the publisher's alone:
//
//   game        a table that play needs is empty; a key that a service caches rows by is
//               repeated (a tutorial's stage_id, a visible skin_id, a skin's skin_id with
//               piece_id); a row that play reads points to one that is not there; a piece is no
//               colour; a stage's layout is no layout, or the stage does not fit it; a plate
//               lacks its partner; a stage allows no move at its start in some way that a level
//               deals it; a visible skin is of no kind or is
//               got in no way; a visible nut skin lacks a colour in use; a default skin is no
//               visible skin of its kind. Layouts, contents and plates that no stage uses are
//               never read, so only the publisher checks those.
//   publisher   an id is repeated; a row that play never reads, or reads with a fallback, points to
//               one that is not there (a stage order's missing stage is played at random, a missing
//               background is none, a tutorial of no stage or with no steps shows none); an
//               invisible skin is of no kind or is got in no way; an enumerated parameter is
//               outside its enumeration (the game reads its fallback); a daily mission's count_type
//               names no way of counting (the game counts it as None); a plate can never come
//               free in some way that a level deals its stage (in the game an added bolt may
//               give it room).
//
// The publisher also proves every stage winnable, in each way that a level deals it, by a search,
// which is too slow for a start. Both walk PlaysOf(), so they see the stages as the game deals
// them.
#pragma once

#include <map>
#include <optional>
#include <span>

#include "database/schema/master_file.h"
#include "rules/stage_deal.h"
#include "rules/stage_setup.h"

namespace pellow::Shared::Database {

/// A master that can be read but not played, with the row at fault.
struct UnplayableMaster : UnreadableMaster {
  UnplayableMaster(std::string_view table, std::optional<size_t> row, const std::string& reason);

  /// A row whose key an earlier row already holds; `key` names it, as "skin_id 1".
  static UnplayableMaster Repeated(std::string_view table, size_t row, size_t earlier,
                                   const std::string& key);

  std::string table;
  /// Counts the data rows of the table from 0. None when the fault is the whole table's.
  std::optional<size_t> row;
  std::string reason;
  /// Of a repeated key: the row that holds it first, and the key.
  std::optional<size_t> earlier;
  std::string key;
};

namespace MasterRules {

/// Tables by name, in the order of their rows.
using Tables = std::map<std::string, std::vector<DataRow>, std::less<>>;

/// Gives every column that `row` lacks its default, as the record of the row would have it.
DataRow Complete(const TableSchema& schema, DataRow row);

/// Throws UnplayableMaster at the first fault that would stop play: the game's rules, on the rows
/// that play reads. `tables` holds every game table, its rows Complete().
void CheckGameMaster(Tables tables);

/// Throws UnplayableMaster at the first fault of any rule, the game's or the publisher's. `tables`
/// may hold the version tables too, whose ids are then checked as well.
void CheckPublishedMaster(const Tables& tables);

// Layouts. Each is named after its size: "407" is seven bolts that hold four nuts each.

inline constexpr int kMinCapacity = 4, kMaxCapacity = 8;
inline constexpr int kMinBolts = 2, kMaxBolts = 11;

struct LayoutSize {
  int capacity = 0, bolts = 0;
};

/// Nothing for a name that no layout has.
std::optional<LayoutSize> LayoutNamed(std::string_view positionName);
std::string LayoutName(LayoutSize size);

// Stages as they are played.

/// One stage as some level deals it: its row, and the board that it starts from, set up as the game
/// sets it up with the gimmicks that it is played with.
struct StagePlay {
  std::string_view table;  ///< "stage" or "stage_special".
  size_t row = 0;          ///< Of that table, from 0.
  int stageId = 0;
  LayoutSize layout;
  StageSetup::Board board;
};

/// " with hidden plates" and the like, for the gimmicks that change a play; empty for none.
std::string WithGimmicks(const StagePlay& play);

/// Every way in which some level deals a stage, each once, as StageDeal deals them. `tables` has
/// passed the rules that CheckGameMaster() holds it to before it looks at a first move.
std::vector<StagePlay> PlaysOf(const Tables& tables);

/// The two switches of the move rule that the parameters set.
struct MoveParameters {
  bool isSameColour = false, isContinuous = false;
};
MoveParameters MoveParametersOf(const Tables& tables);

/// Whether some tap moves a nut as the play begins; where the nuts hide, all but the tops do.
bool HasFirstMove(const StagePlay& play, MoveParameters parameters);

// Values with a meaning beyond their number.

/// A parameter that holds one of the numbers `first` to `last`, and `fallback` when it holds any
/// other.
struct Enumeration {
  std::string_view keyword;
  int first, last, fallback;
};

std::span<const Enumeration> EnumeratedParameters();

/// A parameter's number as the game reads a whole one: truncated toward zero and held within an
/// int, and 0 for no number.
int WholeNumber(double number);

/// `value` truncated toward zero, or the parameter's fallback when that is outside its enumeration.
int InEnumeration(std::string_view keyword, float value);

/// Whether a link that the master data holds may be opened: its scheme is https, http or mailto.
bool IsOpenableLink(std::string_view url);

/// Whether a daily mission's count_type names a way of counting. A number names none.
bool IsCountTypeName(std::string_view text);

/// A date of the master data, "yyyy-M-d H:mm:ss": month, day and hour of one or two digits, minutes
/// and seconds of two, nothing before or after.
struct MasterDate {
  int year, month, day, hour, minute, second;
};

/// Nothing for a text of any other form, or a day that the calendar lacks.
std::optional<MasterDate> ParseMasterDate(std::string_view text);

}  // namespace MasterRules
}  // namespace pellow::Shared::Database
