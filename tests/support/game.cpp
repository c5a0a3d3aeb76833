/*
 * Starts the game on the driver and brings it to the state that a test asks for. The constructor
 * writes the configuration, loads the loading scene, changes the tables once the master data is
 * in, and then waits for the scene to change. A popup ends either wait, so a test can also examine
 * a start that is held up. An installation runs each launch in a child process on one data folder,
 * so that saved files carry over but memory does not.
 */
#include "support/game.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/scenes.h"
#include "foundation/game_manager.h"
#include "foundation/globals.h"
#include "foundation/launch_settings.h"
#include "foundation/popup_manager.h"
#include "services/rows.h"
#include "support/own_board.h"
#include "support/web_server.h"
#include "templates/templates.h"

namespace pellow::test {
namespace {

// Asks for another scene in the frame in which the start-up asks for its own; the later call wins.
class Detour : public Component {
 public:
  explicit Detour(std::string scene) : _scene(std::move(scene)) {}

 private:
  // Holds back while a popup is open, so a start-up that stops at one stays there.
  void OnLateFrame() override {
    if (GM::I()->IsInitialized && QXPopupManager::I()->PopupCount() == 0) Scenes::Load(_scene);
  }

  std::string _scene;
};

// Adds the row when the keyword is new, so options may also set what the tables lack.
template <class T>
T& RowWithKeyword(BaseDAO<T>& table, const std::string& keyword) {
  if (const auto row = FindRow(table, &T::Keyword, keyword)) return *row;
  T& added = AppendRow(table);
  added.Keyword = keyword;
  return added;
}

// Later steps win: `undos` and `addBolts` override the same keywords in `parameters`, and `edit`
// comes last, with the board already installed.
void ChangeTables(DBModel& db, const GameOptions& options) {
  for (const auto& [key, number] : options.parameters) {
    RowWithKeyword(db.Game.Parameter, key).Number = number;
  }
  for (const auto& [key, text] : options.words) RowWithKeyword(db.Game.Word, key).Text = text;
  if (options.undos) {
    RowWithKeyword(db.Game.Parameter, "booster_first_count_revertmove").Number = *options.undos;
  }
  if (options.addBolts) {
    RowWithKeyword(db.Game.Parameter, "booster_first_count_addcontainer").Number =
        *options.addBolts;
  }
  if (options.stage != 0) {
    OnlyRow(db.Player.PlayerInfo).CurrentStageNum = options.stage;
    db.Player.PlayerInfo.SaveAll();
  }
  if (!options.board.empty()) InstallBoard(db, options);
  if (options.edit) options.edit(db);
}

bool IsHeldByPopup() { return QXPopupManager::I()->PopupCount() > 0; }

}  // namespace

Game::Game(const GameOptions& options)
    : Driver({.screen = options.screen, .seed = options.seed, .dataDir = options.dataDir}),
      clients({.masterUrl = options.masterUrl}) {
  setenv("TZ", options.timeZone.c_str(), 1);
  LaunchSettings::I()->masterUrl = options.masterUrl;
  if (!options.environment.empty()) {
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // loading scene starts.
    std::ofstream(DataDir() / "remote-config.json")
        << nlohmann::json{{"app", {{GlobalMasterEnv::Key, options.environment}}}};
  }

  Scenes::Register(kEmptyScene, [](Object&) {});
  templates::RegisterAll({.developerTools = options.developerTools});
  Scenes::Load(GlobalSceneName::Loading);
  Step();
  // A board is played in the game scene, whatever `options.scene` says.
  const std::string scene = options.board.empty() ? options.scene : GlobalSceneName::InGame;
  if (!scene.empty()) Spawn("Detour").Add<Detour>(scene);

  DBModel& db = *DBModel::I();
  // A real server answers in its own time, which the headless clock would otherwise outrun.
  const bool isServed = options.masterUrl.starts_with("http");
  StepUntil([&] {
    if (isServed) FinishTransfers();
    return db.IsCompleteLoadMasterData || IsHeldByPopup();
  });
  // Changed between two frames, right after the one that completed the load. If a popup ended the
  // wait before that, the tables stay as they are.
  if (db.IsCompleteLoadMasterData) ChangeTables(db, options);
  StepUntil([] { return Scenes::ActiveName() != GlobalSceneName::Loading || IsHeldByPopup(); });
  if (!options.board.empty() && options.waitsForInput) WaitForInput();
}

std::vector<std::string> Game::Events(const std::string& service) const {
  std::vector<std::string> names;
  std::ifstream journal(DataDir() / "analytics.jsonl");
  for (std::string line; std::getline(journal, line);) {
    const auto entry = nlohmann::json::parse(line);
    if (entry.at("service") == service) names.push_back(entry.at("event"));
  }
  return names;
}

void Installation::Launch(GameOptions options, const std::function<void(Game&)>& play) const {
  // Each launch gets the same folder, so a later one finds what an earlier one saved.
  options.dataDir = DataDir();
  std::fflush(nullptr);  // Or the child would print what is buffered a second time.
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    try {
      // The game ends inside the `try`, so errors that its driver reports at the end count in
      // HasFailure() below.
      Game game(options);
      play(game);
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
    std::fflush(nullptr);
    // Skips the exit handlers and static destructors inherited from the parent, and the flushing
    // of stdio with them, hence the flush above.
    _exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
  }

  // Not 0 to begin with, so a failed waitpid does not pass for a successful launch.
  int status = -1;
  waitpid(child, &status, 0);
  EXPECT_EQ(status, 0) << "a launch failed";
}

}  // namespace pellow::test
