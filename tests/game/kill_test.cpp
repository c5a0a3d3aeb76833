// Nothing is lost: the real executable is killed in the middle of its writing, and started again.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "engine/core/format.h"
#include "engine/io/files.h"
#include "game/stored_game.h"
#include "game/tripwire.h"
#include "game/twin.h"
#include "publisher/publisher.h"

namespace pellow::test {
namespace {

namespace fs = std::filesystem;

constexpr glm::ivec2 kScreen{180, 320};  // Nobody looks closely, and many starts have to be drawn.
constexpr int kKills = 12;
constexpr int kKilled = 128 + SIGKILL;

/// What a start gives the player, and the parts of the master data that the tests change.
constexpr char kBelongings[] = R"(
  SELECT current_stage_num, game_version, player_skin_id, player_container_skin_id,
         player_theme_skin_id, enable_sound, first_app_version FROM player_info;
  SELECT skin_id, is_acquired FROM player_skin ORDER BY skin_id;
  SELECT type_id, count FROM player_booster;
  SELECT count(*) FROM stage_content;
  SELECT number FROM parameter WHERE keyword = 'edition';
  SELECT text FROM word WHERE keyword = 'edition';)";

class Killed : public testing::Test {
 protected:
  void SetUp() override { fs::create_directories(computer.DataDir()); }

  /// One moment in each of kKills equal stretches of so many steps.
  std::vector<int> Moments(int steps) {
    std::vector<int> moments;
    for (int i = 0; i < kKills; ++i) moments.push_back(1 + (i * steps + random() % steps) / kKills);
    return moments;
  }

  std::string Query(const std::string& sql) const { return test::Query(computer.DataDir(), sql); }

  void ExpectSound() const { EXPECT_EQ(Query("PRAGMA integrity_check;"), "ok\n"); }

  /// Kills the game at that step of a start, or at the end of the start if that comes first.
  /// Returns the number of steps that it took.
  int StartAndKill(int step, const std::function<bool()>& hasStarted) const {
    fs::remove(computer.DataDir() / "analytics.jsonl");
    WaitFor("the last start's window to go", std::not_fn(hasStarted));

    Tripwire tripwire(computer.DataDir(), step);
    const auto game = computer.Start(settings);
    tripwire.Arm(game->Id());
    WaitFor("a start", [&] { return game->ExitStatus() || hasStarted(); });
    if (const auto status = game->ExitStatus()) {
      EXPECT_TRUE(step != Tripwire::kNever && status == kKilled) << game->Errors();
    }
    return tripwire.Disarm();
  }

  /// However a start from the present data folder is cut short, the next one must end as an
  /// undisturbed one does. Returns what that leaves the player with.
  std::string ExpectEveryStartToRecover(const std::function<bool()>& hasStarted) {
    const TempDir original;
    fs::copy(computer.DataDir(), original.Path());
    const int steps = StartAndKill(Tripwire::kNever, hasStarted);
    const std::string undisturbed = Query(kBelongings);

    for (const int moment : Moments(steps)) {
      SCOPED_TRACE(Format("killed at step {0} of {1}", moment, steps));
      fs::remove_all(computer.DataDir());
      fs::copy(original.Path(), computer.DataDir());
      StartAndKill(moment, hasStarted);
      StartAndKill(Tripwire::kNever, hasStarted);
      ExpectSound();
      EXPECT_EQ(Query(kBelongings), undisturbed);
    }
    return undisturbed;
  }

  /// From now on the game gets its master data from these tables.
  std::string Serve(const tools::MasterTables& tables) {
    tools::Publish(tables, "prd", host.Path());
    settings = {"--master-url", "file://" + host.Path().string()};
    return settings.back();
  }

  /// Kills the game at each moment of `series`, in turn, and gives the stage that it has reached.
  using Series = std::function<int(const Computer&, const std::vector<int>& series)>;

  /// Shares the moments out among kGames games that run side by side, each on a computer of its
  /// own, since a kill waits mostly for a start; each gets moments from all over the stretch.
  /// Returns the stages that they cleared in all.
  int ClearSideBySide(const std::vector<int>& moments, const Series& play) {
    constexpr int kGames = 4;
    std::vector<std::unique_ptr<Computer>> others;
    std::vector<const Computer*> computers{&computer};
    while (computers.size() < kGames) {
      computers.push_back(
          others.emplace_back(std::make_unique<Computer>(PELLOW_GAME, kScreen)).get());
      fs::create_directories(computers.back()->DataDir());
    }
    std::vector<int> stages(kGames, 1);
    {
      std::vector<std::jthread> games;
      for (int game = 0; game < kGames; ++game) {
        games.emplace_back([&, game] {
          SCOPED_TRACE(Format("game {0}", game + 1));
          std::vector<int> series;
          for (size_t i = game; i < moments.size(); i += kGames) series.push_back(moments[i]);
          try {
            stages[game] = play(*computers[game], series);
          } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
          }
        });
      }
    }
    int cleared = 0;
    for (const int stage : stages) cleared += stage - 1;
    return cleared;
  }

  Computer computer{PELLOW_GAME, kScreen};
  TempDir host;
  Words settings;
  /// --gtest_random_seed tries other moments.
  std::mt19937 random{static_cast<unsigned>(GTEST_FLAG_GET(random_seed))};
};

TEST_F(Killed, DuringTheFirstStartTheNextOneMakesItGood) {
  ExpectEveryStartToRecover([&] { return computer.CountEvents("Start:0001") > 0; });
}

TEST_F(Killed, DuringAMasterUpdateTheNextStartHasAllOfItAndTheProgress) {
  Game twin({.stage = 24, .screen = kScreen, .dataDir = computer.DataDir()});
  const Vec2 play = FaceOfPlayButton(twin);

  tools::MasterTables tables(PELLOW_MASTER_DIR);
  tables.Merge("released_master", "app_version\tandroid_master_version\n" PELLOW_VERSION "\t9999");
  tables.Merge("parameter", "keyword\tnumber\nedition\t2");
  tables.Merge("word", "keyword\ttext\nedition\tsecond");
  Serve(tables);

  const std::string belongings =
      ExpectEveryStartToRecover([&] { return ShowsMainButton(computer, play); });
  EXPECT_THAT(belongings, testing::StartsWith("24|9999|"));
  EXPECT_THAT(belongings, testing::EndsWith("2.0\nsecond\n"));
}

/// One of the games of DuringPlayEveryRecordedClearStays, on a computer of its own: it is started
/// and killed at each of `moments` in turn, and goes on from what it stored. Returns its stage.
int KillDuringPlay(const Computer& computer, const Words& settings, const std::vector<Vec2>& clicks,
                   const std::vector<int>& moments) {
  int stage = 1;
  const auto count = [&](const char* event, int number) {
    return computer.CountEvents(Format("{0}:{1:0000}", event, number));
  };
  const auto query = [&](const std::string& sql) { return Query(computer.DataDir(), sql); };
  for (const int moment : moments) {
    SCOPED_TRACE(Format("killed {0} steps into stage {1}", moment, stage));
    const int starts = count("Start", stage);
    const auto game = computer.Start(settings);
    Computer::Await(*game, "the stage that was stored", [&] {
      computer.desktop.Click({clicks.back()});
      return count("Start", stage) > starts;
    });

    Tripwire tripwire(computer.DataDir(), moment);
    tripwire.Arm(game->Id());
    WaitFor("the kill", [&] {
      computer.desktop.Click(clicks);
      return game->ExitStatus().has_value();
    });
    EXPECT_EQ(game->ExitStatus(), kKilled) << game->Errors();
    if (game->ExitStatus() != kKilled) return stage;

    // A clear is reported just before it is stored, so the very last one may have been cut off.
    const int stored = std::stoi(query("SELECT current_stage_num FROM player_info;"));
    EXPECT_EQ(query("PRAGMA integrity_check;"), "ok\n");
    EXPECT_GE(stored, stage);
    if (stored < stage) return stage;
    EXPECT_EQ(count("Start", stored + 1), 0) << "a clear has been lost";
    EXPECT_TRUE(stored == 1 || count("Clear", stored - 1) > 0) << "a clear has been made up";
    EXPECT_EQ(std::stoi(query("SELECT count FROM player_consecutive_clear_count;")), stored - 1);
    stage = stored;
  }
  return stage;
}

TEST_F(Killed, DuringPlayEveryRecordedClearStays) {
  constexpr int kStepsOfTwoStages = 100;
  Game twin({.masterUrl = Serve(EndlessGame()), .screen = kScreen});
  twin.WaitForInput();
  std::vector<Vec2> clicks{twin.BoltPoint(0), twin.BoltPoint(1)};
  clicks.push_back(FaceOfPlayButton(twin));

  EXPECT_GE(ClearSideBySide(Moments(kStepsOfTwoStages),
                            [&](const Computer& on, const std::vector<int>& series) {
                              return KillDuringPlay(on, settings, clicks, series);
                            }),
            kKills / 2);
}

/// One of the games of RightAfterAWinItsMissionCountsStayAndCountOnce: each time it is started, it
/// wins its stage and is killed so many steps later. Returns its stage.
int KillAfterWins(const Computer& computer, const Words& settings, const std::vector<Vec2>& bolts,
                  Vec2 play, const std::vector<int>& steps) {
  const auto count = [&](const char* event, int number) {
    return computer.CountEvents(Format("{0}:{1:0000}", event, number));
  };
  const auto query = [&](const std::string& sql) { return Query(computer.DataDir(), sql); };
  const auto missionCount = [&](const char* key) {
    const std::string total =
        query(Format("SELECT total_count FROM player_mission_key WHERE mission_key = '{0}';", key));
    return total.empty() ? 0 : std::stoi(total);
  };

  int stage = 1;
  for (const int step : steps) {
    SCOPED_TRACE(Format("killed {0} steps after the win of stage {1}", step, stage));
    const int starts = count("Start", stage), clears = count("Clear", stage);
    const auto game = computer.Start(settings);
    Computer::Await(*game, "the stage that was stored", [&] {
      computer.desktop.Click({play});
      return count("Start", stage) > starts;
    });
    Computer::Await(*game, "the win", [&] {
      computer.desktop.Click(bolts);
      return count("Clear", stage) > clears;
    });
    Tripwire tripwire(computer.DataDir(), step);
    tripwire.Arm(game->Id());
    WaitFor("the kill", [&] { return game->ExitStatus().has_value(); });
    EXPECT_EQ(game->ExitStatus(), kKilled) << game->Errors();
    if (game->ExitStatus() != kKilled) return stage;

    const int stored = std::stoi(query("SELECT current_stage_num FROM player_info;"));
    EXPECT_EQ(query("PRAGMA integrity_check;"), "ok\n");
    EXPECT_TRUE(stored == stage || stored == stage + 1) << stored;
    if (stored != stage && stored != stage + 1) return stage;
    for (const char* key : {"clear_stage", "clear_container", "piece_1"}) {
      EXPECT_EQ(missionCount(key), stored - 1) << key;
    }
    stage = stored;
  }
  return stage;
}

TEST_F(Killed, RightAfterAWinItsMissionCountsStayAndCountOnce) {
  Game twin({.masterUrl = Serve(EndlessGame()), .screen = kScreen});
  twin.WaitForInput();
  const std::vector<Vec2> bolts{twin.BoltPoint(0), twin.BoltPoint(1)};
  const Vec2 play = FaceOfPlayButton(twin);

  std::vector<int> steps;
  for (int kill = 0; kill < kKills; ++kill) steps.push_back(1 + static_cast<int>(random() % 4));
  EXPECT_GT(ClearSideBySide(steps,
                            [&](const Computer& on, const std::vector<int>& series) {
                              return KillAfterWins(on, settings, bolts, play, series);
                            }),
            kKills / 2)
      << "too few wins were stored";
}

}  // namespace
}  // namespace pellow::test
