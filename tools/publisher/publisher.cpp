/*
 * Packs the master tables of each environment into archives and writes them below a root folder.
 * PublishAll() reads the base tables once, then overrides, checks and packs a copy for each
 * environment, gathering paths and bytes in a list. Write() runs only after the last environment
 * has passed, so a refused table leaves the root untouched. It keeps the order of the list, which
 * AddEnvironment() relies on.
 */
#include "publisher/publisher.h"

#include <nlohmann/json.hpp>
#include <set>

#include "database/schema/master_file.h"
#include "database/schema/master_rows.h"
#include "engine/core/strings.h"
#include "engine/io/files.h"
#include "publisher/checks.h"

namespace pellow::tools {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

/// Paths below the root with their bytes, in the order of writing.
using Files = std::vector<std::pair<fs::path, std::string>>;

json ToJson(const Column& column, const std::string& cell) {
  if (column.Attribute() == AttrType::Text) return cell;
  if (column.Attribute() == AttrType::Real) return engine::ParseNumber<double>(cell).value();
  return engine::ParseNumber<int>(cell).value();
}

json ToJson(const SourceTable& table) {
  if (table.rows.size() > MasterFile::kMaxRows) {
    // Rows count from 0, so this is the first row beyond the limit and the message points to it.
    table.rows[MasterFile::kMaxRows].Refuse("the game reads no table of so many rows");
  }
  const std::span<const Column> columns = table.schema.columns;
  // Names come first, then types, then the values of each source row: two rows of data make an
  // array of four.
  json rows = json::array({json::array(), json::array()});
  for (const Column& column : columns) {
    rows[0].push_back(column.name);
    rows[1].push_back(column.Attribute());  // For whoever looks inside; the game skips this row.
  }
  for (const SourceRow& row : table.rows) {
    json& values = rows.emplace_back(json::array());
    for (size_t i = 0; i < columns.size(); ++i) values.push_back(ToJson(columns[i], row.cells[i]));
  }
  return rows;
}

std::string Pack(const MasterTables& tables, std::span<const TableSchema> schemas) {
  json root;
  for (const TableSchema& schema : schemas) {
    root[MasterFile::kRootKey][schema.name] = ToJson(tables[schema.name]);
  }
  // json keeps the keys of an object sorted, so the text does not depend on the order of the
  // schemas.
  const std::string text = root.dump();
  std::string archive = MasterFile::Pack(text);
  if (text.size() > MasterFile::kMaxTextBytes || archive.size() > MasterFile::kMaxArchiveBytes) {
    throw std::runtime_error("the tables are larger than the game accepts");
  }
  return archive;
}

void AddEnvironment(Files& files, const MasterTables& tables, const std::string& env) {
  const auto add = [&](const std::string& name, const std::string& archive) {
    files.emplace_back(fs::path("orvu/master") / env / (name + ".json.encrypted.zip"), archive);
  };
  const std::string game = Pack(tables, GameMasterSchemas());
  if (MasterFile::HasReleases(env)) {
    // Each release gets the same archive under its own name: app_version 1.2.0 gives
    // 1.2.0_and_game.json.encrypted.zip.
    for (const SourceRow& release : tables["released_master"].rows) {
      add(release.Text("app_version") + "_and_game", game);
    }
  } else {
    add("game", game);
  }
  // Last, so that it never announces a game master that is not there yet.
  add("version", Pack(tables, VersionMasterSchemas()));
}

void Write(const Files& files, const fs::path& root) {
  for (const auto& [name, bytes] : files) {
    const fs::path path = root / name;
    fs::create_directories(path.parent_path());
    // A failure here leaves the files written before it in place. If a game file fails, the
    // version file of its environment has not been replaced yet.
    if (!engine::ReplaceFile(path, bytes, engine::FileAccess::Everyone)) {
      throw std::runtime_error(path.string() + " cannot be written");
    }
  }
}

std::set<std::string> EnvironmentsOf(const fs::path& tablesDir) {
  std::set<std::string> environments{"dev", "prd", "stg"};
  for (const fs::directory_entry& entry : fs::directory_iterator(tablesDir)) {
    const std::string name = entry.path().filename();
    if (!entry.is_directory() || name.starts_with('.')) continue;
    if (!MasterFile::IsPlainSegment(name)) {
      throw std::runtime_error(entry.path().string() + ": the name cannot be part of an address");
    }
    environments.insert(name);
  }
  return environments;
}

}  // namespace

double PublishAll(const fs::path& tablesDir, const fs::path& root) {
  const MasterTables base(tablesDir);
  Files files;
  double proof = 0;
  for (const std::string& env : EnvironmentsOf(tablesDir)) {
    // A fresh copy, so that one environment's overrides do not reach the next. Without a folder of
    // its own, an environment gets the base tables as they are.
    MasterTables tables = base;
    if (fs::is_directory(tablesDir / env)) tables.Override(tablesDir / env);
    proof += Check(tables);
    AddEnvironment(files, tables, env);
  }
  Write(files, root);
  return proof;
}

// Pack() still throws when the tables exceed the game's limits, and it does so before Write()
// runs.
void Publish(const MasterTables& tables, const std::string& env, const fs::path& root) {
  Files files;
  AddEnvironment(files, tables, env);
  Write(files, root);
}

}  // namespace pellow::tools
