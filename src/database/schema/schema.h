// How a table is declared. One declaration gives its row record and its schema, and the column
// description, the reader and the writer all follow from the schema.
//
//   PELLOW_TABLE(WordDTO, MasterVO, "word",
//     (std::string, Keyword, "keyword")
//     (std::string, Text,    "text"))
//
// Every table opens with the key column "id", held in `Id`. A column is (type, field, name), and
// further entries are those of Column: its range, SQL default and fallback.
//
// This folder needs only the engine, so that the publisher shares it with the game.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace pellow {

namespace Shared::Database {

struct BaseDTO {};
struct MasterVO : BaseDTO {};
struct PlayerBaseDTO : BaseDTO {};

namespace AttrType {
inline constexpr char PrimaryKey[] = "INTEGER PRIMARY KEY NOT NULL";
inline constexpr char Integer[] = "INTEGER NOT NULL";
inline constexpr char Real[] = "REAL NOT NULL";
inline constexpr char Text[] = "TEXT NOT NULL";
}  // namespace AttrType

/// What the numbers of a column mean, and so which of them it can hold. A number changed in the
/// file reads as the nearest one that means something.
enum class Range {
  Any,     ///< Any that the field holds.
  Count,   ///< 0 and up: counts, coins, keys.
  Share,   ///< From 0 to 1: a volume, the progress toward a gift.
  Moment,  ///< Seconds since 1970 up to the end of the year 9999; any other reads as not set, 0.
};

/// A column, and the field that holds it in the records of its table.
struct Column {
  using Field = std::variant<int BaseDTO::*, int64_t BaseDTO::*, bool BaseDTO::*, float BaseDTO::*,
                             std::string BaseDTO::*>;

  /// One of AttrType.
  std::string_view Attribute() const;

  std::string_view name;
  Field field;
  Range range = Range::Any;
  std::string_view sqlDefault = "0";
  /// What the field takes when a row has no value for it, or one that is no number where a number
  /// belongs: what a first start writes.
  std::string_view fallback = "0";
};

struct TableSchema {
  /// Null when the table has no such column.
  const Column* Find(std::string_view columnName) const;

  std::string_view name;
  std::span<const Column> columns;
};

}  // namespace Shared::Database

using namespace Shared::Database;

}  // namespace pellow

#define PELLOW_TABLE(Record, Base, tableName, columns)                                     \
  struct Record : Base {                                                                   \
    int Id{};                                                                              \
    PELLOW_EACH(PELLOW_FIELD_A columns)                                                    \
    static TableSchema Schema() {                                                          \
      using Self = Record;                                                                 \
      static const Column kColumns[] = {PELLOW_COLUMN(int, Id, "id", Range::Any, "1", "1") \
                                            PELLOW_EACH(PELLOW_COLUMN_A columns)};         \
      return {tableName, kColumns};                                                        \
    }                                                                                      \
  };

#define PELLOW_FIELD(Type, field, ...) Type field{};
#define PELLOW_COLUMN(Type, field, name, ...) \
  {name, static_cast<Type BaseDTO::*>(&Self::field), __VA_ARGS__},

// A macro cannot call itself, so two take turns along the list; the one left over vanishes.
#define PELLOW_EACH(...) PELLOW_CLOSE(__VA_ARGS__)
#define PELLOW_CLOSE(...) __VA_ARGS__##_END
#define PELLOW_FIELD_A(...) PELLOW_FIELD(__VA_ARGS__) PELLOW_FIELD_B
#define PELLOW_FIELD_B(...) PELLOW_FIELD(__VA_ARGS__) PELLOW_FIELD_A
#define PELLOW_FIELD_A_END
#define PELLOW_FIELD_B_END
#define PELLOW_COLUMN_A(...) PELLOW_COLUMN(__VA_ARGS__) PELLOW_COLUMN_B
#define PELLOW_COLUMN_B(...) PELLOW_COLUMN(__VA_ARGS__) PELLOW_COLUMN_A
#define PELLOW_COLUMN_A_END
#define PELLOW_COLUMN_B_END
