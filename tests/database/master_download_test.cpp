/*
 * Checks how the version master and then the game master travel from a local web server into the
 * player database: when they are fetched, which files are refused and what a failure leaves
 * behind. A test publishes files with `Release`, runs one start with `Load` and compares the
 * counted outcome. `Word` then shows what is in memory, while `Shell` shows what is in the
 * database file. The tests of bad files begin with a good load, because they compare against what
 * it stored.
 */
#include "database/api_client.h"
#include "database/schema/master_file.h"
#include "database_fixture.h"
#include "foundation/launch_settings.h"
#include "platform/desktop/desktop_clients.h"
#include "publisher/publisher.h"
#include "services/player_service.h"
#include "support/bad_masters.h"
#include "support/web_server.h"

namespace pellow::test {
namespace {

namespace fs = std::filesystem;

/// A marker file beside a master file makes the server misbehave for it.
constexpr char kRules[] = R"(
  if (-f $request_filename.500) { return 500; }
  if (-f $request_filename.203) { return 203 "not a plain success"; }
  if (-f $request_filename.hang-up) { return 444; }
  if ($arg_t !~ "^[0-9]+$") { return 400; })";

struct Outcome {
  int versionsLoaded = 0, failures = 0;
  bool completed = false;

  bool operator==(const Outcome&) const = default;
  friend void PrintTo(const Outcome& outcome, std::ostream* out) {
    *out << outcome.versionsLoaded << " versions loaded, " << outcome.failures << " failures, "
         << (outcome.completed ? "completed" : "not completed");
  }
};

// Says nothing about whether the game master was downloaded: a start that finds its stored copy
// current has the same outcome.
constexpr Outcome kLoaded{.versionsLoaded = 1, .completed = true};

// The marker is the suffix of a second file beside the master, which `kRules` looks for.
struct BadAnswer {
  std::string name;
  std::optional<std::string> body;  ///< Without one, there is no file.
  std::string marker;
};

// Takes the members of the JSON object without its braces, such as `"word": [["text"], [],
// ["second"]]`. A table lists its column names first, and its rows start at the third entry.
std::string FileOf(const std::string& tables) {
  return MasterFile::Pack(R"({"gameMaster": {)" + tables + "}}");
}

/// Bad answers in place of a file that holds the tables `good`, followed by a table named `last`.
std::vector<BadAnswer> BadAnswers(const std::string& good, const std::string& last) {
  const std::string whole = FileOf(good);
  // Puts the faulty table behind good ones, so that it alone can be the reason for a refusal.
  const auto with = [&](const std::string& table) {
    return FileOf(good + ", \"" + last + "\": " + table);
  };
  std::string damaged = whole;
  // Flips a single bit and keeps the length, so only the contents can give the damage away.
  damaged[70] ^= 1;
  std::string manyRows = R"([["id"], [])";
  // The `<=` makes one row more than the limit. The list is closed where it is used.
  for (size_t i = 0; i <= MasterFile::kMaxRows; ++i) manyRows += ",[1]";

  // The cases run from the transfer through the archive to the JSON and its tables. Those with a
  // marker serve a whole file, so only the server's answer is at fault. The spaces in "bomb" are
  // valid JSON, so only the unpacked size is wrong, and 2147483648 is one more than a signed
  // 32-bit integer can hold.
  return {
      {"404"},
      {"500", whole, ".500"},
      {"203", whole, ".203"},
      {"hung up", whole, ".hang-up"},
      {"empty", ""},
      {"cut short", whole.substr(0, whole.size() - 30)},
      {"too long", whole + std::string(MasterFile::kMaxArchiveBytes, ' ')},
      {"no archive", "<html>Sign in to use this network</html>"},
      {"no entry", "PK\5\6" + std::string(18, '\0')},
      {"damaged entry", damaged},
      {"bomb", FileOf(good + std::string(MasterFile::kMaxTextBytes, ' '))},
      {"no JSON", FileOf(good + ",")},
      {"no root key", MasterFile::Pack(R"({"master": {}})")},
      {"root is a list", MasterFile::Pack("[]")},
      {"nested deep", FileOf(good + ", \"x\": " + std::string(9999, '[') + std::string(9999, ']'))},
      {"table is an object", with(R"({"id": 1})")},
      {"names are no texts", with(R"([["id", 2], [], [1, 2]])")},
      {"names are no list", with(R"(["id", [], [1]])")},
      {"row is no list", with(R"([["id"], [], 1])")},
      {"row too short", with(R"([["x", "id"], [], [1]])")},
      {"too many rows", with(manyRows + "]")},
      {"no number", with(R"([["id"], [], ["one"]])")},
      {"a list for a number", with(R"([["id"], [], [[1]]])")},
      {"out of range", with(R"([["id"], [], [2147483648]])")},
  };
}

class MasterDownload : public DatabaseFixture {
 protected:
  MasterDownload() {
    LaunchSettings::I()->masterUrl = server.Url();
    Start();
    PlayerService::I()->Init();
  }

  /// Publishes the shipped tables with a word of their own, as the given master version.
  void Release(int version, const std::string& word) {
    // Merges into `tables`, so changes add up from one release to the next. Tests that spoil
    // tables put a saved copy back first.
    tables.Merge("released_master", "id\tandroid_master_version\n1\t" + std::to_string(version));
    tables.Merge("word", "keyword\ttext\ntest\t" + word);
    tools::Publish(tables, "prd", server.Root());
  }

  /// One start. `onVersion` runs between the two downloads.
  Outcome Load(Action<> onVersion = nullptr) {
    Start();
    Outcome outcome;
    // Adds the counter to the caller's callback instead of replacing it, so both run.
    onVersion += [&] { ++outcome.versionsLoaded; };
    Routine load = StartRoutine(&owner, db.LoadMasterData(onVersion, [&] { ++outcome.failures; }));
    // A failed load does not end by itself, so it uses up all 1860 steps and is then reported as
    // not completed.
    for (int frame = 0; frame < 31 * 60 && load.IsRunning(); ++frame) {
      // A silent server never answers, so its transfers are not waited for and only the frames go
      // on.
      if (!isSilent) FinishTransfers();
      driver.Step();
    }
    outcome.completed = !load.IsRunning();
    EXPECT_EQ(db.IsCompleteLoadMasterData, outcome.completed);
    // The callbacks refer to `outcome`, so a load that still runs must be stopped before this
    // function returns.
    load.Stop();
    return outcome;
  }

  // Keeps the flag and the server in step, as `Load` relies on the flag to know whether answers
  // will come.
  void SetSilent(bool silent) { server.SetSilent(isSilent = silent); }

  // Reads the last row held in memory, which is where the word of a release ends up.
  std::string Word() const { return db.Game.Word.Values().back()->Text; }

  /// Checks each answer in place of the file at `path`, which a load has already stored.
  void ExpectEachToFail(const std::vector<BadAnswer>& answers, const fs::path& path,
                        Outcome expected) {
    // The dump is the yardstick for every answer, so the stored game master must be the one
    // released with the word "first".
    const std::string stored = Shell(".dump");
    for (const auto& [name, body, marker] : answers) {
      SCOPED_TRACE(name);
      // Clears away the good file or the previous answer, so an answer without a body meets no
      // file at all.
      fs::remove(path);
      if (body) std::ofstream(path) << *body;
      if (!marker.empty()) std::ofstream(path.string() + marker) << "";

      EXPECT_EQ(Load(), expected);
      // Compared inside `EXPECT_TRUE`, so a mismatch does not print two whole dumps.
      EXPECT_TRUE(Shell(".dump") == stored);
      EXPECT_EQ(Word(), "first");
      EXPECT_EQ(db.Version.VersionInfo.Value()->Id, 1);
      // Without this, the server would go on misbehaving for the answers that follow.
      fs::remove(path.string() + marker);
    }
  }

  platform::DesktopClients clients;
  WebServer server{kRules};
  bool isSilent = false;
  tools::MasterTables tables{PELLOW_MASTER_DIR};
  const fs::path versionFile = server.Root() / "orvu/master/prd/version.json.encrypted.zip";
  const fs::path gameFile =
      server.Root() / "orvu/master/prd/" PELLOW_VERSION "_and_game.json.encrypted.zip";
};

TEST_F(MasterDownload, ThePackageFillsADatabaseThatTheStockShellOpens) {
  // Without an address, and with nothing released, the tables can come only from the package.
  LaunchSettings::I()->masterUrl.clear();
  ASSERT_EQ(Load(), kLoaded);

  EXPECT_EQ(Shell("SELECT count(*) FROM sqlite_master WHERE type = 'table';"), "47\n");
  // Pins the exact text of the statements, so even a change in their spacing fails here.
  EXPECT_EQ(Shell("SELECT sql FROM sqlite_master WHERE name IN ('released_master', 'parameter') "
                  "ORDER BY name;"),
            "CREATE TABLE parameter ( id INTEGER PRIMARY KEY NOT NULL, "
            "keyword TEXT NOT NULL DEFAULT 0, number REAL NOT NULL DEFAULT 0 )\n"
            "CREATE TABLE released_master ( id INTEGER PRIMARY KEY NOT NULL, "
            "app_version TEXT NOT NULL DEFAULT '0.0.0', "
            "ios_master_version INTEGER NOT NULL DEFAULT 0, "
            "android_master_version INTEGER NOT NULL DEFAULT 0 )\n");
  ASSERT_EQ(db.Game.Tables().size(), GameMasterSchemas().size());
  for (const TableDAO* table : db.Game.Tables()) {
    const std::string name = table->TableName();
    EXPECT_EQ(sql.CountAllData(name), std::ssize(tables[name].rows)) << name;
  }
}

TEST_F(MasterDownload, TheGameMasterIsFetchedOnlyWhenItsVersionRises) {
  Release(1, "Zナット🔩");
  EXPECT_EQ(Load(), kLoaded);

  // With the file gone a download would fail, so a clean load proves that none was tried.
  fs::remove(gameFile);
  // Empties the rows in memory, so the word found after the load must have come from the database.
  db.Game.Word.CacheRows({});
  ASSERT_EQ(Load(), kLoaded);
  EXPECT_EQ(Word(), "Zナット🔩");

  // Leaves only the header, so version 2 has a single word. The one row found below shows that the
  // old rows were replaced, not added to.
  tables.Replace("word", "keyword\ttext");
  Release(2, "second");
  EXPECT_EQ(Load(), kLoaded);
  EXPECT_EQ(Shell("SELECT * FROM word; SELECT game_version FROM player_info;"),
            "1|test|second\n2\n");
}

TEST_F(MasterDownload, AddressesFollowTheEnvironment) {
  tables.Replace("released_master", "app_version\tandroid_master_version\n1.2.3\t1");
  Release(1, "first");
  ASSERT_EQ(Load(), kLoaded);

  const std::string root = server.Url() + "/orvu/master/";
  EXPECT_EQ(db.GetMasterDownloadUrl("stg", MasterType::Game),
            root + "stg/1.2.3_and_game.json.encrypted.zip");
  EXPECT_EQ(db.GetMasterDownloadUrl("testB", MasterType::Game),
            root + "testB/game.json.encrypted.zip");
  EXPECT_EQ(db.GetMasterDownloadUrl("testB", MasterType::Version),
            root + "testB/version.json.encrypted.zip");
  // Names that could lead to another folder or start a query give an empty address; `%2e%2e` is
  // ".." in its encoded form.
  for (const char* env : {"", "..", "a/b", "a?b", "%2e%2e"}) {
    EXPECT_EQ(db.GetMasterDownloadUrl(env, MasterType::Version), "");
  }
}

TEST_F(MasterDownload, ABadVersionMasterFailsOnceAndChangesNothing) {
  Release(1, "first");
  ASSERT_EQ(Load(), kLoaded);
  SetSilent(true);
  EXPECT_EQ(Load(), Outcome{.failures = 1});
  SetSilent(false);

  // The id is 2 where the stored one is 1, so the check of the id would notice a version master
  // that was taken by mistake.
  const std::string info = R"("version_info": [["id"], [], [2]])";
  const std::string release = R"("released_master": [["app_version"], [], ["1.0.0"]])";
  // Of two tables of one name, the later counts.
  std::vector<BadAnswer> answers = BadAnswers(info + ", " + release, "released_master");
  // These files are well formed throughout; what they lack or hold in their tables makes them
  // unusable.
  answers.push_back({"no version_info", FileOf(release)});
  answers.push_back({"no release", FileOf(info + R"(, "released_master": [["id"], []])")});
  answers.push_back({"a release that is a path",
                     FileOf(info + R"(, "released_master": [["app_version"], [], ["../x"]])")});
  ExpectEachToFail(answers, versionFile, {.failures = 1});
}

TEST_F(MasterDownload, ABadGameMasterFailsOnceAndChangesNothing) {
  // Has the game master fetched at every start. Its version stays at 1 here, so the bad files
  // would otherwise never be requested.
  tables.Merge("version_info", "id\tevery_time_update\n1\t1");
  Release(1, "first");
  ASSERT_EQ(Load(), kLoaded);
  const Outcome failed{.versionsLoaded = 1, .failures = 1};
  // Silences the server between the two downloads, so the version master arrives and the game
  // master does not.
  EXPECT_EQ(Load([&] { SetSilent(true); }), failed);
  SetSilent(false);

  ExpectEachToFail(BadAnswers(R"("word": [["text"], [], ["second"]])", "reward"), gameFile, failed);
}

TEST_F(MasterDownload, AGameMasterThatCannotBePlayedIsRefusedLikeADamagedOne) {
  Release(1, "first");
  ASSERT_EQ(Load(), kLoaded);
  const tools::MasterTables shipped = tables;
  // The version master that announces each of them is stored before the game master comes.
  Release(2, "second");
  const Outcome failed{.versionsLoaded = 1, .failures = 1};
  EXPECT_EQ(Load([&] { SetSilent(true); }), failed);
  SetSilent(false);

  // Taken after the load above, which has already stored the version master, so only a stored game
  // master could still change the dump.
  const std::string stored = Shell(".dump");
  for (const BadMaster& bad : BadMasters()) {
    if (bad.isPlayable) continue;
    SCOPED_TRACE(bad.name);
    tables = shipped;
    bad.Spoil(tables);
    // Version 2 can be used for every case, since a refused master leaves the stored game version
    // at 1.
    Release(2, "second");
    EXPECT_EQ(Load(), failed);
    EXPECT_TRUE(Shell(".dump") == stored);
    EXPECT_EQ(Word(), "first");
  }
}

TEST_F(MasterDownload, AGameMasterIsTakenWithRowsThatPlayNeverReadsOrReadsWithAFallback) {
  const tools::MasterTables shipped = tables;
  int version = 1;
  for (const BadMaster& bad : BadMasters()) {
    if (!bad.isPlayable) continue;
    SCOPED_TRACE(bad.name);
    tables = shipped;
    bad.Spoil(tables);
    Release(version, bad.name);
    ASSERT_EQ(Load(), kLoaded);
    EXPECT_EQ(Shell("SELECT text FROM word WHERE keyword = 'test';"), bad.name + "\n");
    // The version rises only after its last use in the round, so that the next master is newer
    // than the stored one and gets fetched.
    EXPECT_EQ(Shell("SELECT game_version FROM player_info;"), std::to_string(version++) + "\n");
    // The odd rows are stored along with the rest, not dropped.
    EXPECT_EQ(sql.CountAllData(bad.table), std::ssize(tables[bad.table].rows));
  }
}

TEST_F(MasterDownload, AGameMasterWhoseStagesCanBeWonIsTaken) {
  int version = 1;
  const tools::MasterTables shipped = tables;
  for (const BadMaster& winnable : WinnableMasters()) {
    SCOPED_TRACE(winnable.name);
    tables = shipped;
    winnable.Spoil(tables);
    // The name of the case serves as the word, so the query shows which master was stored.
    Release(version++, winnable.name);
    ASSERT_EQ(Load(), kLoaded);
    EXPECT_EQ(Shell("SELECT text FROM word WHERE keyword = 'test';"), winnable.name + "\n");
  }
}

TEST_F(MasterDownload, AStoredGameMasterThatCannotBePlayedIsFetchedAgain) {
  Release(1, "first");
  const std::string marker = gameFile.string() + ".500";
  // These statements spoil the stored copy, while the published file stays good.
  for (const char* spoil : {
           "DROP TABLE stage;",
           "UPDATE stage_content SET piece_1 = 99 WHERE id = 1;",
           "UPDATE stage SET content_id = 9999 WHERE stage_id = 1;",
           "UPDATE stage SET position_id = 'four' WHERE stage_id = 1;",
           "DELETE FROM parameter;",
       }) {
    SCOPED_TRACE(spoil);
    ASSERT_EQ(Load(), kLoaded);
    // Stage 24 stands for the player's progress, which has to survive both the refusal and the new
    // download.
    Shell(std::string(spoil) + " UPDATE player_info SET current_stage_num = 24;");
    std::ofstream(marker) << "";
    EXPECT_EQ(Load(), (Outcome{.versionsLoaded = 1, .failures = 1}));
    // The game version is back at 0, so the published version 1 counts as newer at the next start.
    EXPECT_EQ(Shell("SELECT game_version, current_stage_num FROM player_info;"), "0|24\n");

    fs::remove(marker);
    ASSERT_EQ(Load(), kLoaded);
    EXPECT_EQ(Shell("SELECT game_version, current_stage_num FROM player_info;"), "1|24\n");
    EXPECT_EQ(Shell("SELECT count(*) FROM stage_content WHERE max(piece_1, piece_2, piece_3, "
                    "piece_4, piece_5, piece_6, piece_7, piece_8) > 9;"),
              "0\n");
    EXPECT_EQ(Shell("SELECT content_id, position_id FROM stage WHERE stage_id = 1;"), "1|403\n");
    EXPECT_EQ(sql.CountAllData("parameter"), std::ssize(tables["parameter"].rows));
  }
}

TEST_F(MasterDownload, AGameMasterThatCouldNotBeStoredIsFetchedAgain) {
  Release(1, "first");
  ASSERT_EQ(Load(), kLoaded);
  const std::string large(100'000, 'w');
  Release(2, large);
  {
    // Leaves room for only 4096 bytes more, far too little for a word of 100,000 characters. The
    // limit ends with this block.
    const FullDisk full(file_size(file) + 4096);
    EXPECT_EQ(Load(), kLoaded);
  }
  // The new master is in use from memory although the database still holds the old one.
  EXPECT_TRUE(Word() == large);
  EXPECT_EQ(Shell("SELECT text FROM word WHERE keyword = 'test';"), "first\n");

  // The failed attempt must not have recorded version 2, or this start would not fetch it again.
  EXPECT_EQ(Load(), kLoaded);
  EXPECT_EQ(Shell("SELECT length(text) FROM word WHERE keyword = 'test';"), "100000\n");
}

TEST_F(MasterDownload, RetryingGivesUpAfterThreeAttempts) {
  struct CountingClient : Shared::API::BaseAPIClient {
    void OnError(const std::string&) override { ++errors; }
    int errors = 0;
  } client;
  int failures = 0;
  const Routine get =
      StartRoutine(&owner, client.GetWithRetry(server.Url() + "/x", nullptr, [&] { ++failures; }));
  driver.StepUntil([&] { return FinishTransfers(), !get.IsRunning(); });
  // Each attempt reports its own error, but the caller hears of the failure once, after the last.
  EXPECT_EQ(client.errors, 3);
  EXPECT_EQ(failures, 1);
}

}  // namespace
}  // namespace pellow::test
