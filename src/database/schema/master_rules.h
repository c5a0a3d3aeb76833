// What a game master must hold for every stage to be played, and the formats of the values that the
// game reads out of its texts. The game refuses a download that breaks these rules, and the
// publisher refuses to publish one, so that both always agree.
//
// A well-formed master can still be wrong: a stage whose pieces fit no layout can never be won, and
// once such a master is stored it is never fetched again.
#pragma once

#include <map>
#include <optional>
#include <span>

#include "database/schema/master_file.h"

namespace pellow::Shared::Database {

/// A master that can be read but not played, with the row at fault.
struct UnplayableMaster : UnreadableMaster {
  UnplayableMaster(std::string_view table, std::optional<size_t> row, const std::string& reason);

  std::string table;
  /// Counts the data rows of the table from 0. None when the fault is the whole table's.
  std::optional<size_t> row;
  std::string reason;
};

namespace MasterRules {

/// Tables by name, in the order of their rows.
using Tables = std::map<std::string, std::vector<DataRow>, std::less<>>;

/// Gives every column that `row` lacks its default, as the record of the row would have it.
DataRow Complete(const TableSchema& schema, DataRow row);

/// Throws UnplayableMaster at the first fault that would stop play: a table that a stage needs is
/// empty, a row points to one that is not there, a stage does not fit its layout, or an enumerated
/// value is outside its enumeration. `tables` holds every game table, its rows Complete().
void CheckGameMaster(const Tables& tables);

// Layouts. Each is named after its size: "407" is seven bolts that hold four nuts each.

inline constexpr int kMinCapacity = 4, kMaxCapacity = 8;
inline constexpr int kMinBolts = 2, kMaxBolts = 11;
/// Pieces have the colours 1 to this; 0 is an empty slot.
inline constexpr int kColours = 9;

struct LayoutSize {
  int capacity = 0, bolts = 0;
};

/// Nothing for a name that no layout has.
std::optional<LayoutSize> LayoutNamed(std::string_view positionName);
std::string LayoutName(LayoutSize size);

// Values with a meaning beyond their number.

/// A parameter that holds one of the numbers `first` to `last`, and `fallback` when it holds any
/// other.
struct Enumeration {
  std::string_view keyword;
  int first, last, fallback;
};

std::span<const Enumeration> EnumeratedParameters();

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
