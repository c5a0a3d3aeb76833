// What the tests of the real executable share: a game without end, and a look into what it stores.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/io/files.h"
#include "publisher/master_tables.h"
#include "real/process.h"

namespace pellow::test {

/// A game without end that asks no questions: every stage is two half-full bolts, which one move
/// wins, and the result goes on by itself.
inline tools::MasterTables EndlessGame() {
  tools::MasterTables tables(PELLOW_MASTER_DIR);
  tables.Replace("stage", "stage_id\tcontent_id\tposition_id\n1\t1\t403");
  tables.Replace("stage_order", "stage_id\n1");
  tables.Replace("stage_content", "content_id\tpiece_1\tpiece_2\n1\t1\t1\n1\t1\t1\n1\t0\t0");
  tables.Replace("stage_plate_content", "content_id");
  tables.Replace("stage_special", "stage_id");
  tables.Replace("stage_special_order", "stage_id");
  tables.Replace("finger_tutorial", "stage_id");
  tables.Replace("stage_clear_gift_skin", "skin_id");
  tables.Merge("parameter",
               "keyword\tnumber\nis_auto_clear_popup_next\t1\nauto_clear_popup_next_time\t0.1\n"
               "is_show_cut_in\t0\nstart_effect_type\t0\nstart_se_delay_sec\t0\n"
               "show_header_buttons_stage\t9999\nmission_daily_start_stage_index\t1\n"
               "enable_appeal_special_on_random_span\t0\n"
               "enable_hide_gimmick_on_random_span_in_normal\t0");
  return tables;
}

/// Asks the database's own shell, on a copy of the data folder: mending what a kill left behind is
/// the game's job.
inline std::string Query(const std::filesystem::path& dataDir, const std::string& sql) {
  const TempDir copy;
  std::filesystem::copy(dataDir, copy.Path());
  const std::string key =
      nlohmann::json::parse(*engine::ReadFile(copy.Path() / "Data.bytes"))["DBKey"];
  return Process::Run(
      {"sqlcipher", "-bail", copy.Path() / "tmp.png", "PRAGMA key = \"" + key + "\";" + sql});
}

}  // namespace pellow::test
