/*
 * Publishes the master tables into temporary directories and checks both the bytes written and the
 * refusals. Most tests load the shipped tables into a MasterTables, alter them with Replace or
 * Merge and run Check, which throws a BadTable naming source, line and reason. The shipped tables
 * on disk are never written to. One test stands apart and reads memory limits from a made-up tree
 * of system files.
 */
#include "publisher/publisher.h"

#include <gmock/gmock.h>

#include <fstream>

#include "engine/io/files.h"
#include "publisher/checks.h"
#include "publisher/winnable.h"
#include "rules/colours.h"
#include "support/bad_masters.h"
#include "support/temp_dir.h"

namespace pellow::test {
namespace {

namespace fs = std::filesystem;
using testing::EndsWith;
using testing::ThrowsMessage;
using tools::BadTable;
using tools::MasterTables;

std::map<std::string, std::string> FilesBelow(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const fs::path& path : fs::recursive_directory_iterator(root)) {
    // Entries that give no bytes are left out. Keys are paths relative to the root, so two trees
    // in different places compare equal when their names and contents agree.
    if (const auto bytes = engine::ReadFile(path)) files[fs::relative(path, root)] = *bytes;
  }
  return files;
}

TEST(Publisher, TheSameTablesGiveTheBytesOfThePackage) {
  const TempDir root;
  // The comparison must hold in this time zone, whatever the machine is set to. The last argument
  // overwrites a TZ that is already there, and the value stays for later tests in the same
  // process.
  setenv("TZ", "Asia/Tokyo", true);
  tools::PublishAll(PELLOW_MASTER_DIR, root.Path());

  auto files = FilesBelow(root.Path() / "orvu/master");
  // Compared inside EXPECT_TRUE, so a failure does not print whole binary files.
  EXPECT_TRUE(files == FilesBelow(engine::ExecutableDir() / "package/orvu/master"));
  const std::string release = files.at("prd/" PELLOW_VERSION "_and_game.json.encrypted.zip");
  EXPECT_TRUE(files.at("dev/game.json.encrypted.zip") == release);
  EXPECT_FALSE(files.at("testA/game.json.encrypted.zip") == release);
}

TEST(Publisher, OneBadEnvironmentPublishesNothing) {
  const TempDir tables, root;
  // Without options, copy takes the files of the directory but not its subdirectories, so testZ,
  // created below, is the one environment folder in the copy.
  fs::copy(PELLOW_MASTER_DIR, tables.Path());
  const fs::path bad = tables.Path() / "testZ/stage.tsv";
  fs::create_directory(bad.parent_path());
  std::ofstream(bad) << "stage_id\tposition_id\n\n1\t99\n";

  const auto publish = [&] { tools::PublishAll(tables.Path(), root.Path()); };
  EXPECT_THAT(publish, ThrowsMessage<BadTable>(bad.string() +
                                               ":3: position_id 99 is not in stage_position"));
  // The bad testZ table is still there, so the missing shared table has to be reported ahead of
  // it.
  fs::remove(tables.Path() / "reward.tsv");
  EXPECT_THAT(publish, ThrowsMessage<BadTable>(testing::HasSubstr("reward.tsv:1: the file is")));
  // Covers both failed attempts: neither may leave even a directory behind.
  EXPECT_TRUE(fs::is_empty(root.Path()));
}

TEST(Publisher, AnOverrideChangesRowsByItsFirstColumnAndAppendsTheRest) {
  MasterTables tables(PELLOW_MASTER_DIR);
  // Puts several things in one text: a byte order mark, CRLF line ends, an escaped line break and
  // an empty last cell. It names no id column, so the ids 1 and 2 expected below are filled in.
  tables.Replace("push", "\xEF\xBB\xBFtime\ttitle\tdesc\r\n10\tA\ta\\nb\r\n20\tB\t\r\n");
  // The first column, title, is the key here. A is found, so its time goes from 10 to 11 while its
  // id and desc stay. C is not found, so it is appended with the next id, 3, and "0" for the desc
  // that it does not give.
  tables.Merge("push", "title\ttime\nC\t30\nA\t11\n");

  std::vector<std::vector<std::string>> rows;
  for (const tools::SourceRow& row : tables["push"].rows) rows.push_back(row.cells);
  // Cells come in the table's own order of columns, id, time, title and desc, whatever the order
  // in the text.
  EXPECT_EQ(rows, (decltype(rows){
                      {"1", "11", "A", "a\nb"}, {"2", "20", "B", ""}, {"3", "30", "C", "0"}}));
  // A key given twice in one override is refused, as the two rows contradict each other.
  EXPECT_THROW(tables.Merge("push", "title\ttime\nA\t1\nA\t2"), BadTable);
}

TEST(Publisher, RefusesABadTableWithFileLineAndReason) {
  const struct {
    const char *table, *tsv, *message;
  } cases[] = {
      {"words", "id", "1: there is no table words"},
      {"word", "", "1: the line of column names is missing"},
      {"word", "id\ttxet", "1: word has no column \"txet\""},
      {"word", "id\tid", "1: id is named twice"},
      {"word", "id\ttext\n1", "2: 1 cells under 2 columns"},
      {"word", "id\n1.5", "2: id \"1.5\" is no whole number"},
      {"word", "text\n\xFF", "2: text is not UTF-8"},
      {"word", "text\na\\", R"(2: a backslash must begin \n, \t or \\)"},
      {"word", "id\n1\n01", "3: id 1 is already in bad.tsv:2"},
      {"parameter", "number\ninf", "2: number \"inf\" is no number"},
      {"parameter", "keyword\tnumber\ndefault_skin_id\t99",
       "2: skin_id 99 is no visible skin of type 3"},
      {"version_info", "id", "1: the table needs a row"},
      {"released_master", "app_version\n../x", "2: app_version cannot be part of a file name"},
      {"released_master", "app_version\n1.0.0", "2: android_master_version must be at least 1"},
      {"finger_tutorial", "stage_id\n1\n1", "3: stage_id 1 is already in bad.tsv:2"},
      {"skin", "skin_id\tis_visible\n1\t1\n1\t0\n1\t1", "4: skin_id 1 is already in bad.tsv:2"},
      {"skin_piece", "skin_id\tpiece_id\n1\t1\n1\t2\n1\t1",
       "4: skin_id 1 with piece_id 1 is already in bad.tsv:2"},
      {"stage_special_order", "stage_id\n9999", "2: stage_id 9999 is not in stage_special"},
      {"daily_mission", "reward_id\n0\n9999", "3: reward_id 9999 is not in reward"},
      {"daily_mission", "count_type\nDaily\n1",
       "3: count_type \"1\" is none of None, Daily, Total, Continue and Max"},
  };
  // Loaded once and copied for each case, so that one spoiled table cannot affect the next case.
  const MasterTables shipped(PELLOW_MASTER_DIR);
  for (const auto& [table, tsv, message] : cases) {
    // The init-captures make plain variables of the structured bindings, which a lambda could not
    // capture before C++20.
    const auto check = [&, table = table, tsv = tsv] {
      MasterTables tables = shipped;
      // Inside the lambda, so that a refusal counts whether it comes from reading the text or from
      // the check.
      tables.Replace(table, tsv, "bad.tsv");
      tools::Check(tables);
    };
    EXPECT_THAT(check, ThrowsMessage<BadTable>(std::string("bad.tsv:") + message));
  }
}

TEST(Publisher, RefusesEveryBadMaster) {
  const MasterTables shipped(PELLOW_MASTER_DIR);
  for (const BadMaster& bad : BadMasters()) {
    SCOPED_TRACE(bad.name);
    MasterTables tables = shipped;
    bad.Spoil(tables);
    // Compares the end of the message, so a case need not spell out the source that stands before
    // it.
    EXPECT_THAT([&] { tools::Check(tables); }, ThrowsMessage<BadTable>(EndsWith(bad.refusal)));
  }
}

TEST(Publisher, PublishesEveryMasterWhoseStagesCanBeWonAsTheyAreDealt) {
  const MasterTables shipped(PELLOW_MASTER_DIR);
  // Uses the same type as the bad masters, but reads just its name and Spoil.
  for (const BadMaster& winnable : WinnableMasters()) {
    SCOPED_TRACE(winnable.name);
    MasterTables tables = shipped;
    winnable.Spoil(tables);
    EXPECT_NO_THROW(tools::Check(tables));
  }
}

// Where the nuts hide, a full bolt of one colour is not finished, and its top can be moved.
TEST(Publisher, PublishesAStageOfFullBoltsWhoseNutsHide) {
  MasterTables tables(PELLOW_MASTER_DIR);
  // A precondition: this is the stage that the merge below calls stage_id 11, and the first half
  // of the test shows nothing unless its nuts hide.
  ASSERT_EQ(tables["stage_order"].rows.at(10).Int("enable_hide_gimmick"), 1);
  // Makes three full bolts of one colour each, 6, 3 and 4.
  tables.Merge("stage_content",
               "id\tpiece_1\tpiece_2\tpiece_3\tpiece_4\n"
               "57\t6\t6\t6\t6\n58\t3\t3\t3\t3\n59\t4\t4\t4\t4");
  EXPECT_NO_THROW(tools::Check(tables));
  // Changes one flag and leaves the bolts as merged above. With their nuts in sight those bolts
  // are finished, and finished bolts may not be moved.
  tables.Merge("stage_order", "stage_id\tenable_hide_gimmick\n11\t0");
  EXPECT_THAT([&] { tools::Check(tables); },
              ThrowsMessage<BadTable>(EndsWith("stage_id 11 allows no move at its start")));
}

// The searches that run at once follow the memory of the control group that the process is in. Each
// case is the process's own groups, the mounts of their hierarchies and the limits along the way.
TEST(Publisher, ReadsTheMemoryLimitOfItsOwnGroupAndOfEveryGroupAboveIt) {
  // In a mountinfo line the fourth field is the root of the mount within its hierarchy and the
  // fifth is the mount point. The type of the file system follows the dash.
  constexpr char kVersion2[] = "30 1 0:26 / /sys/fs/cgroup rw,nosuid - cgroup2 cgroup2 rw\n";
  // Version 1 mounts its controllers separately and names them in the last field, so the memory
  // hierarchy has to be picked out by that name.
  constexpr char kVersion1[] =
      "31 1 0:27 / /sys/fs/cgroup/memory rw,nosuid - cgroup cgroup rw,memory\n"
      "32 1 0:28 / /sys/fs/cgroup/cpu rw,nosuid - cgroup cgroup rw,cpu\n";
  constexpr size_t kGiB = size_t{1} << 30;
  // The keys of `limits` are paths below the temporary root, and `limit` is the expected answer,
  // empty where nothing limits the group.
  const struct {
    const char* what;
    std::string groups, mounts;
    std::map<std::string, std::string> limits;
    std::optional<size_t> limit;
  } kCases[] = {
      {"a scope below a slice with a limit",
       "0::/box.slice/app.scope\n",
       kVersion2,
       {{"sys/fs/cgroup/box.slice/memory.max", "2147483648"},
        {"sys/fs/cgroup/box.slice/app.scope/memory.max", "max"}},
       2 * kGiB},
      {"the least of the path",
       "0::/box.slice/app.scope\n",
       kVersion2,
       {{"sys/fs/cgroup/box.slice/memory.max", "2147483648"},
        {"sys/fs/cgroup/box.slice/app.scope/memory.max", "1073741824"}},
       kGiB},
      {"version 1 beside a version 2 without the memory controller",
       "4:memory:/box/inner\n3:cpu:/\n0::/box\n",
       std::string(kVersion1) + "33 1 0:29 / /sys/fs/cgroup/unified rw - cgroup2 cgroup2 rw\n",
       {{"sys/fs/cgroup/memory/box/memory.limit_in_bytes", "1288490188"},
        {"sys/fs/cgroup/memory/box/inner/memory.limit_in_bytes", "9223372036854771712"},
        {"sys/fs/cgroup/cpu/memory.limit_in_bytes", "1"}},
       1288490188},
      {"a container that sees its own group as the root",
       "4:memory:/docker/abc\n",
       "31 1 0:27 /docker/abc /sys/fs/cgroup/memory rw - cgroup cgroup rw,memory\n",
       {{"sys/fs/cgroup/memory/memory.limit_in_bytes", "536870912"}},
       kGiB / 2},
      {"no limit anywhere",
       "0::/box.slice\n",
       kVersion2,
       {{"sys/fs/cgroup/box.slice/memory.max", "max"}},
       std::nullopt},
      {"no groups", "", "", {}, std::nullopt},
  };
  for (const auto& [what, groups, mounts, limits, limit] : kCases) {
    SCOPED_TRACE(what);
    // Stands in for the root of the file system, with a new one for each case so that no limit
    // file is left over from the last.
    const TempDir root;
    fs::create_directories(root.Path() / "proc/self");
    std::ofstream(root.Path() / "proc/self/cgroup") << groups;
    std::ofstream(root.Path() / "proc/self/mountinfo") << mounts;
    for (const auto& [file, bytes] : limits) {
      fs::create_directories((root.Path() / file).parent_path());
      std::ofstream(root.Path() / file) << bytes << "\n";
    }
    // The least value on the path wins. In the version 1 case, box gives 1288490188 and inner a
    // far larger number, so box decides, and the 1 under cpu must be ignored. In the container
    // case the group equals the root of the mount, so its file lies directly at the mount point.
    EXPECT_EQ(tools::GroupMemoryLimit(root.Path()), limit);
  }
}

TEST(Publisher, RefusesABoardThatCannotBeBuilt) {
  MasterTables tables(PELLOW_MASTER_DIR);
  // Adds a board of three containers: 1 and 2 in the first, a single 2 in the second and a single
  // 1 in the third. A 0 is an empty place.
  tables.Merge("stage_content",
               "id\tcontent_id\tpiece_1\tpiece_2\n"
               "90001\t9999\t1\t2\n90002\t9999\t2\t0\n90003\t9999\t1\t0");
  const auto refusal = [&](const std::vector<std::string>& marks) -> std::string {
    std::string tsv = "content_id\tpiece_1\tpiece_2";
    for (const std::string& mark : marks) tsv += "\n9999\t" + mark;
    tables.Replace("stage_plate_content", tsv, "plates");
    try {
      tools::Check(tables);
      return "";
    } catch (const BadTable& error) {
      return error.what();
    }
  };
  const std::string alone = " has no partner in the next container";
  // The plate spans the lowest pieces of the first two containers, 1 and 2. Their colours need not
  // match.
  EXPECT_EQ(refusal({"1\t0", "0\t0", "0\t0"}), "");
  // The second container has nothing at piece_2, so the other half would hang in the air.
  EXPECT_EQ(refusal({"0\t1", "0\t0", "0\t0"}), "plates:2: the plate at piece_2" + alone);
  // The last container has no next one.
  EXPECT_EQ(refusal({"0\t0", "0\t0", "1\t0"}), "plates:4: the plate at piece_1" + alone);
  // The place that the first plate needs in the second container already begins a plate of its
  // own.
  EXPECT_EQ(refusal({"1\t0", "1\t0", "0\t0"}), "plates:2: the plate at piece_1" + alone);
  EXPECT_EQ(refusal({"0\t0", "0\t1", "0\t0"}), "plates:3: the plate at piece_2 is on no piece");
  EXPECT_EQ(refusal({"2\t0", "0\t0", "0\t0"}), "plates:2: piece_1 is neither 0 nor 1");
  // The line named is that of the last row given.
  EXPECT_EQ(refusal({"1\t0", "0\t0"}), "plates:3: 2 rows of plates for 3 containers");

  // Changes one cell of the third container by its id. The refusal names "pieces", the source of
  // the cell, and not the file that the table was loaded from.
  tables.Merge("stage_content", "id\tpiece_1\n90003\t77", "pieces");
  EXPECT_EQ(refusal({}),
            "pieces:2: piece_1 77 is no colour from 1 to " + std::to_string(Colours::kCount));
  // Puts the colour back, or the 77 would be refused before the skins are looked at.
  tables.Merge("stage_content", "id\tpiece_1\n90003\t1", "pieces");
  tables.Replace("skin_piece", "skin_id\tpiece_id\n1\t1");
  // Skin 1 now has a piece for colour 1 alone, and the refusal points at a shipped row that uses
  // colour 2, not at the added board.
  EXPECT_EQ(refusal({}), std::string(PELLOW_MASTER_DIR) +
                             "/stage_content.tsv:3: colour 2 is not in skin_piece for skin_id 1");
}

}  // namespace
}  // namespace pellow::test
