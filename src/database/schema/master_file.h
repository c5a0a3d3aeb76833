// The form in which master data is published, shared by the game and the publisher.
//
// A file is a ZIP archive whose first entry is scrambled JSON:
//
//   {"gameMaster": {"word": [["id", "keyword", "text"], <ignored>, [1, "undo", "Undo"], ...], ...}}
//
// It comes from a server, so nothing about it is taken on trust.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>

#include "database/schema/data_table.h"

namespace pellow::Shared::Database {

struct UnreadableMaster : std::runtime_error {
  using runtime_error::runtime_error;
};

namespace MasterFile {

inline constexpr char kRootKey[] = "gameMaster";
inline constexpr size_t kMaxArchiveBytes = 4 << 20;
inline constexpr size_t kMaxTextBytes = 16 << 20;
inline constexpr size_t kMaxRows = 100'000;
inline constexpr int kMaxNesting = 16;

/// Whether `text` may stand in an address as one segment of its path.
bool IsPlainSegment(std::string_view text);

/// Whether the environment has a game master for each released version, and not one for all.
bool HasReleases(std::string_view env);

/// Combines every UTF-16 code unit of a UTF-8 text with a constant. It is its own inverse.
std::string Scramble(std::string_view text);

/// The archive that carries a JSON text.
std::string Pack(std::string_view text);

// Each of these throws UnreadableMaster.

/// The JSON text in an archive.
std::string GetUnzipData(std::string_view archive);

/// The master object of a JSON text: table names to tables.
nlohmann::json Parse(std::string_view text);

/// The rows of one table, each value in its column's type. Nothing when `master` lacks the table.
std::optional<std::vector<DataRow>> ReadTable(const nlohmann::json& master,
                                              const TableSchema& schema);

}  // namespace MasterFile
}  // namespace pellow::Shared::Database
