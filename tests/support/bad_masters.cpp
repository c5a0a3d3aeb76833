#include "support/bad_masters.h"

#include <algorithm>
#include <string>

#include "rules/colours.h"

namespace pellow::test {

void BadMaster::Spoil(tools::MasterTables& tables) const {
  if (replaces) {
    tables.Replace(table, tsv, "bad.tsv");
  } else {
    tables.Merge(table, tsv, "bad.tsv");
  }
  for (const auto& [other, rows] : alsoMerged) tables.Merge(other, rows, "bad.tsv");
}

namespace {

/// Stage `stageId` on `layout`, with a new content of its own: the bolts `bolts`, as rows of
/// pieces, and where `plates` is not empty, marks of the same shape.
std::vector<std::pair<std::string, std::string>> OwnStage(
    int stageId, int layout, const std::vector<std::string>& bolts,
    const std::vector<std::string>& plates = {}) {
  const std::string content = std::to_string(90000 + stageId);
  std::string pieces = "id\tcontent_id";
  for (int slot = 1; slot <= 1 + std::ranges::count(bolts.at(0), '\t'); ++slot) {
    pieces += "\tpiece_" + std::to_string(slot);
  }
  pieces += '\n';
  std::string marks = pieces;
  for (size_t i = 0; i < bolts.size(); ++i) {
    const std::string id = std::to_string(90000 + stageId * 10 + i) + "\t" + content + "\t";
    pieces += id + bolts[i] + "\n";
    if (!plates.empty()) marks += id + plates[i] + "\n";
  }
  std::vector<std::pair<std::string, std::string>> changes = {
      {"stage", "stage_id\tcontent_id\tposition_id\n" + std::to_string(stageId) + "\t" + content +
                    "\t" + std::to_string(layout)},
      {"stage_content", pieces}};
  if (!plates.empty()) changes.emplace_back("stage_plate_content", marks);
  return changes;
}

/// An order row's gimmicks: hidden, plates and invisible.
std::string Gimmicks(int stageId, int hidden, int plates, int invisible = 0) {
  return "stage_id\tenable_hide_gimmick\tenable_plate_gimmick\tenable_invisible_gimmick\n" +
         std::to_string(stageId) + "\t" + std::to_string(hidden) + "\t" + std::to_string(plates) +
         "\t" + std::to_string(invisible);
}

/// Neither the same-colour rule nor continuous moves.
constexpr char kLoose[] =
    "keyword\tnumber\nenable_same_color_rule\t0\nenable_continuous_piece_move\t0";

std::vector<std::pair<std::string, std::string>> Also(
    std::vector<std::pair<std::string, std::string>> changes,
    std::initializer_list<std::pair<std::string, std::string>> more) {
  changes.insert(changes.end(), more);
  return changes;
}

}  // namespace

std::vector<BadMaster> BadMasters() {
  const std::string stage3 = "stage.tsv:4: content_id 3 has ";
  const std::string noMove = " with plates allows no move at its start";
  const std::string noColour =
      "bad.tsv:2: piece_1 99 is no colour from 1 to " + std::to_string(Colours::kCount);
  return {
      {"no stages", "stage", "stage_id\tcontent_id\tposition_id", true,
       "bad.tsv:1: the table needs a row"},
      {"no parameters", "parameter", "keyword\tnumber", true, "bad.tsv:1: the table needs a row"},
      {"pieces of no colour", "stage_content", "id\tpiece_1\tpiece_2\n8\t99\t-3", false, noColour},
      {"a full bolt and one more", "stage_content", "id\tpiece_5\n8\t3", false,
       stage3 + "a container of 5 pieces, more than a bolt of layout 405 holds"},
      {"a colour that fills no bolt", "stage_content", "id\tpiece_4\n8\t3", false,
       stage3 + "3 pieces of colour 2, which bolts of 4 cannot clear"},
      {"too few bolts", "stage", "stage_id\tposition_id\n3\t403", false,
       "bad.tsv:2: content_id 3 has 5 containers, more than the 3 bolts of layout 403"},
      {"a layout that is not there", "stage_position", "position_id\tposition_name\n405\t412",
       false, "bad.tsv:2: position_name 412 is no layout"},
      {"a stage that points nowhere", "stage", "stage_id\tcontent_id\n3\t9999", false,
       "bad.tsv:2: content_id 9999 is not in stage_content"},
      {"a plate without its partner", "stage_plate_content", "content_id\tpiece_1\n3\t1", true,
       "bad.tsv:2: 1 rows of plates for 5 containers"},
      {"a skin of no kind", "skin", "skin_id\tskin_type\n2\t7", false,
       "bad.tsv:2: skin_type 7 is no kind of skin"},
      {"three full bolts", "stage_content",
       "id\tpiece_1\tpiece_2\tpiece_3\tpiece_4\n1\t1\t2\t3\t1\n2\t2\t3\t1\t2\n3\t3\t1\t2\t3", false,
       "stage.tsv:2: stage_id 1 allows no move at its start"},
      {"a default bolt that is a nut", "parameter", "keyword\tnumber\ndefault_container_skin_id\t1",
       false, "bad.tsv:2: skin_id 1 is no visible skin of type 1"},
      {"no default theme", "parameter",
       "keyword\tnumber\ndefault_skin_id\t1\ndefault_container_skin_id\t101", true,
       "bad.tsv:1: the table needs a row default_theme_skin_id"},
      {"two tutorials for one stage", "finger_tutorial",
       "id\tstage_id\tsequence_id\n998\t250\t1\n999\t250\t1", false,
       "bad.tsv:3: stage_id 250 is already in bad.tsv:2"},
      {"two visible themes with one id", "skin",
       "id\tskin_id\tskin_type\tis_visible\n998\t5000\t2\t1\n999\t5000\t2\t1", false,
       "bad.tsv:3: skin_id 5000 is already in bad.tsv:2"},
      {"a piece of a skin twice", "skin_piece", "id\tskin_id\tpiece_id\n99998\t1\t10\n99999\t1\t10",
       false, "bad.tsv:3: skin_id 1 with piece_id 10 is already in bad.tsv:2"},

      // Each way that a level deals a stage, and plays it, needs a first move.
      {"a plated top", "stage_order", Gimmicks(50, 0, 1), false, "bad.tsv:2: stage_id 50" + noMove,
       false,
       OwnStage(50, 403, {"1\t2\t1\t2\t0", "2\t1\t2\t1\t0"}, {"0\t0\t0\t1\t0", "0\t0\t0\t0\t0"})},
      // Past the order, level 301 has an order row of its own: its plates come with any stage that
      // it draws, while stage 150 is played without at its own level.
      {"a draw with the plates of its level", "stage_order",
       "id\tstage_id\tenable_plate_gimmick\n50\t301\t1", false, "bad.tsv:2: stage_id 150" + noMove,
       false,
       Also(OwnStage(150, 403, {"1\t2\t1\t2\t0", "2\t1\t2\t1\t0"},
                     {"0\t0\t0\t1\t0", "0\t0\t0\t0\t0"}),
            {{"stage_order", Gimmicks(150, 0, 0)},
             {"stage", "stage_id\tcontent_id\tposition_id\n301\t1\t403"}})},
      // With no stage above the threshold a draw takes any, without gimmicks: full bolts that hide
      // in their own level have no move there.
      {"a draw when none lies above the threshold", "parameter",
       "keyword\tnumber\nrandom_release_mix_stage_order\t300", false,
       "bad.tsv:2: stage_id 50 allows no move at its start", false,
       Also(OwnStage(50, 404, {"1\t1\t1\t1\t0", "2\t2\t2\t2\t0", "3\t3\t3\t3\t0"}),
            {{"stage_order", Gimmicks(50, 1, 0)}})},
      // The plate lies on the fourth nut of each, above an empty slot: two plated tops.
      {"a plate above an empty slot", "stage_order", Gimmicks(50, 0, 1), false,
       "bad.tsv:2: stage_id 50" + noMove, false,
       OwnStage(50, 404, {"0\t1\t2\t1\t2", "0\t2\t1\t2\t1"}, {"0\t0\t0\t0\t1", "0\t0\t0\t0\t0"})},

      // What the game never reads, or reads with a fallback, is the author's mistake alone.
      {"an invisible skin of a later version", "skin",
       "id\tskin_id\tskin_type\tacquisition_type\tis_visible\n999\t900\t4\t3\t0", false,
       "bad.tsv:2: skin_type 4 is no kind of skin", true},
      {"a layout that no stage uses", "stage_position", "position_id\tposition_name\n9999\t412",
       false, "bad.tsv:2: position_name 412 is no layout", true},
      {"details of a layout that no stage uses", "stage_position",
       "position_id\tposition_name\tstage_position_detail_id\n9999\t403\t777", false,
       "bad.tsv:2: stage_position_detail_id 777 is not in stage_position_detail", true},
      {"a content that no stage uses", "stage_content", "id\tcontent_id\tpiece_1\n99999\t9999\t99",
       false, noColour, true},
      {"a background of a skin that is not there", "background",
       "background_id\tname\tskin_id\n77\tGone\t4242", false,
       "bad.tsv:2: skin_id 4242 is not in skin", true},
      {"a tutorial without steps", "finger_tutorial", "stage_id\tsequence_id\n5\t77", false,
       "bad.tsv:2: sequence_id 77 is not in finger_tutorial_step", true},
      {"a message style of 5", "parameter", "keyword\tnumber\ntutorial_text_show_type_permanent\t5",
       false, "bad.tsv:2: tutorial_text_show_type_permanent 5 is not one of 1 to 2", true},
      {"a message style of 0", "parameter", "keyword\tnumber\ntutorial_text_show_type_temporary\t0",
       false, "bad.tsv:2: tutorial_text_show_type_temporary 0 is not one of 1 to 2", true},
      {"a camera of no kind", "parameter", "keyword\tnumber\ncamera_position_adjust_mode\t4", false,
       "bad.tsv:2: camera_position_adjust_mode 4 is not one of 1 to 3", true},
      // The game reads 4, as it narrows every REAL to a float.
      {"a shake just under 4", "parameter",
       "keyword\tnumber\nvibrate_type_on_pick_piece\t3.99999999", false,
       "bad.tsv:2: vibrate_type_on_pick_piece 4 is not one of 0 to 3", true},
      // The game truncates first, and reads 0.
      {"a nut move just under 0", "parameter", "keyword\tnumber\nnut_move_type\t-0.5", false,
       "bad.tsv:2: nut_move_type -0.5 is not one of 0 to 1", true},
      // Half of a plate lies under each of the two bolts that hold it, and 26 nuts are left for the
      // 24 places of the others. The game takes it, as an added bolt gives it room.
      {"a plate that can never come free", "parameter", kLoose, false,
       "bad.tsv:6: the plate at piece_2 never comes free in stage_id 50 on layout 606: with its "
       "halves on top of containers 5 and 6, the other 26 nuts have only 24 places",
       true,
       Also(OwnStage(50, 606,
                     {"0\t0\t0\t0\t0\t0", "5\t5\t5\t4\t2\t2", "2\t3\t3\t3\t1\t1",
                      "4\t5\t4\t3\t5\t3", "1\t1\t2\t1\t3\t4", "2\t2\t1\t4\t5\t4"},
                     {"0\t0\t0\t0\t0\t0", "0\t0\t0\t0\t0\t0", "0\t0\t0\t0\t0\t0",
                      "0\t0\t0\t0\t0\t0", "0\t1\t0\t0\t0\t0", "0\t0\t0\t0\t0\t0"}),
            {{"stage_order", Gimmicks(50, 0, 1)}})},
      // One nut more than the plate of the next list's board leaves room for: 16 nuts for the 15
      // places of the other bolts.
      {"a plate that is one nut short of coming free", "stage_order", Gimmicks(50, 0, 1), false,
       "bad.tsv:2: the plate at piece_2 never comes free in stage_id 50 on layout 505: with its "
       "halves on top of containers 1 and 2, the other 16 nuts have only 15 places",
       true,
       OwnStage(
           50, 505,
           {"1\t1\t1\t1\t2", "2\t2\t2\t2\t1", "3\t3\t3\t3\t3", "4\t4\t4\t4\t4", "0\t0\t0\t0\t0"},
           {"0\t1\t0\t0\t0", "0\t0\t0\t0\t0", "0\t0\t0\t0\t0", "0\t0\t0\t0\t0", "0\t0\t0\t0\t0"})},
      // Only a search tells; the game sees that a first move can be made.
      {"a stage that cannot be won", "stage_content",
       "id\tpiece_1\tpiece_2\tpiece_3\tpiece_4\n1\t2\t1\t1\t2\n2\t2\t1\t1\t2\n3\t0\t0\t0\t0", false,
       "stage.tsv:2: stage_id 1 cannot be won: none of the 4 positions that play can reach is won",
       true},
  };
}

std::vector<BadMaster> WinnableMasters() {
  return {
      // Four moves: the plate holds both bottom nuts until the rest of each bolt is away.
      {"full bolts under a plate", "stage_order", Gimmicks(50, 0, 1), false, "", true,
       OwnStage(50, 404, {"1\t1\t1\t1\t0", "2\t2\t2\t2\t0"}, {"1\t0\t0\t0\t0", "0\t0\t0\t0\t0"})},
      // The plate joins the lowest nut of each, where the game puts it.
      {"a plate on the lowest nut above an empty slot", "stage_order", Gimmicks(50, 0, 1), false,
       "", true,
       OwnStage(50, 404, {"0\t1\t1\t1\t2", "0\t2\t2\t2\t1"}, {"0\t1\t0\t0\t0", "0\t0\t0\t0\t0"})},
      // The plate comes free only where the other two bolts are full, as they are after two moves;
      // then the 3s go together.
      {"a plate whose bolts the other nuts exactly fill", "stage_order", Gimmicks(50, 0, 1), false,
       "", true,
       OwnStage(50, 404, {"3\t3\t1\t0", "3\t3\t2\t0", "1\t1\t1\t0", "2\t2\t2\t0"},
                {"0\t1\t0\t0", "0\t0\t0\t0", "0\t0\t0\t0", "0\t0\t0\t0"})},
      {"full bolts that hide", "stage_order", Gimmicks(50, 1, 0), false, "", true,
       OwnStage(50, 404, {"1\t1\t1\t1\t0", "2\t2\t2\t2\t0", "3\t3\t3\t3\t0"})},
      // Nearly every move is legal, and a win is long.
      {"no colour rule and no runs", "parameter", kLoose, false, "", true},
      {"six colours on eight bolts of eight with no colour rule and no runs", "parameter", kLoose,
       false, "", true,
       OwnStage(50, 807,
                {"4\t6\t1\t4\t2\t3\t2\t4", "1\t3\t5\t3\t1\t6\t5\t2", "3\t4\t0\t0\t0\t0\t0\t0",
                 "2\t6\t5\t5\t4\t5\t1\t0", "6\t3\t3\t1\t3\t5\t6\t6", "2\t5\t1\t6\t4\t4\t1\t4",
                 "1\t3\t2\t5\t2\t2\t6\t0"})},
      {"and from an empty bolt", "parameter", kLoose, false, "", true,
       OwnStage(50, 807,
                {"0\t0\t0\t0\t0\t0\t0\t0", "2\t6\t4\t1\t6\t3\t2\t5", "4\t2\t4\t2\t5\t3\t5\t4",
                 "5\t5\t1\t6\t1\t2\t4\t5", "4\t2\t1\t6\t5\t3\t6\t1", "6\t1\t1\t3\t3\t6\t4\t1",
                 "5\t3\t6\t2\t3\t4\t2\t3"})},
  };
}

}  // namespace pellow::test
