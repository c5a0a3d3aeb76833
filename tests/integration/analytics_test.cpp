/*
 * Sends events through the analytics services and checks what was sent, from the events the game
 * recorded or from the journal file in its data directory. The once-only copy of an event goes out
 * a single time per installation, so two tests launch again or reboot to see that the record of
 * sent events lasts. The last two tests write a remote config file before the game starts, and
 * check the environment and the dimensions that come of it.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/scenes.h"
#include "foundation/game_manager.h"
#include "foundation/globals.h"
#include "integration/analytics_sent_event_service.h"
#include "integration/analytics_service.h"
#include "services/player_service.h"
#include "support/game.h"

namespace pellow::test {
namespace {

using testing::ElementsAre;

void SendClearOfStage7() {
  AnalyticsService::I()->SendEventWithGoogleAnalytics("Clear:0007", 7,
                                                      GoogleAnalyticsContentType::Clear, true);
}

/// Every service's events in one list, each with the values of its parameters.
std::vector<std::string> Journal(const std::filesystem::path& dataDir) {
  std::vector<std::string> entries;
  std::ifstream file(dataDir / "analytics.jsonl");
  for (std::string line; std::getline(file, line);) {
    auto entry = nlohmann::json::parse(line);
    std::string& text = entries.emplace_back(entry["event"]);
    // get() throws on a value that is not a string, so the journal is held to string values as
    // well.
    for (const auto& value : entry["parameters"]) text += " " + value.get<std::string>();
  }
  return entries;
}

TEST(Analytics, SendsTheOnceOnlyCopiesInOrderAndOncePerInstallation) {
  const Installation installation;
  for (int launch = 0; launch < 2; ++launch) {
    installation.Launch({.scene = kEmptyScene}, [](Game&) { SendClearOfStage7(); });
  }
  // The first launch writes four entries and the second just the two plain ones. The once-only
  // copy goes before the plain event in the "Stage" form but after it in the "Clear:0007" form.
  EXPECT_THAT(Journal(installation.DataDir()),
              ElementsAre("Stage Unique_Clear Level:7", "Stage Clear Level:7", "Clear:0007",
                          "Unique_Clear:0007", "Stage Clear Level:7", "Clear:0007"));
}

TEST(Analytics, RecordsOnlyWhatItHasCopied) {
  Game game({.scene = kEmptyScene});
  AnalyticsService::I()->SendEvent("A", /*withUnique=*/false);
  AnalyticsService::I()->SendEvent("B", /*withUnique=*/true);
  // "A" went out without its once-only copy and was not recorded, so "Unique_A" is still due. "B"
  // is skipped as already sent, and the second "C" as a duplicate. That leaves three rows: B, C
  // and A.
  AnalyticsService::I()->SendUniqueEventIfNotYet({"C", "B", "A", "C"});
  EXPECT_THAT(game.Events(), ElementsAre("A", "B", "Unique_B", "Unique_C", "Unique_A"));
  EXPECT_EQ(DBModel::I()->Player.PlayerAnalyticsSentEvent.Values().size(), 3u);
}

TEST(Analytics, KeepsTheOnceOnlySetOverARebootAndLosesItWithTheData) {
  Game game({.scene = kEmptyScene});
  SendClearOfStage7();

  GM::I()->Reboot();
  // The reboot alone does not start the game again; the loading scene has to be loaded for the
  // second start, which brings the count to 2.
  Scenes::Load(GlobalSceneName::Loading);
  game.Step();
  game.StepUntil([] { return Scenes::ActiveName() != GlobalSceneName::Loading; }, 1);
  EXPECT_EQ(AnalyticsService::I()->AppStartCount(), 2);
  EXPECT_TRUE(AnalyticsSentEventService::I()->HasSent("Clear:0007"));

  ClearRows(DBModel::I()->Player.PlayerAnalyticsSentEvent);
  // Init() makes the service take up the emptied table.
  AnalyticsSentEventService::I()->Init();
  EXPECT_FALSE(AnalyticsSentEventService::I()->HasSent("Clear:0007"));
}

TEST(Analytics, TellsAttributionOfTheListedClearsAndOfEverySoMany) {
  const auto listStages = [](DBModel& db) {
    ClearRows(db.Game.TenjinEvent);
    for (const int stageType : {1, 2}) {
      auto& row = AppendRow(db.Game.TenjinEvent);
      row.StageTypeId = stageType;
      // Type 1 gets stage 3 and type 2 gets stage 4, so the two kinds of event cannot be mistaken
      // for each other.
      row.OrderId = 2 + stageType;
    }
  };
  // With an interval of 10, the clears of stages 10 and 20 are told as well as the listed 3. An
  // interval of 0 means no repeats, which leaves the second kind with its listed 4 alone.
  Game game(
      {.scene = kEmptyScene,
       .parameters = {{"interval_tenjin_clear_event", 10}, {"interval_tenjin_adv_clear_event", 0}},
       .edit = listStages});
  for (int stage = 1; stage <= 25; ++stage) {
    AnalyticsService::I()->SendTenjinClearEvent(stage);
    AnalyticsService::I()->SendTenjinClearAdvEvent(stage);
  }
  EXPECT_THAT(game.Events("attribution"), ElementsAre("Stage_Clear_3", "Stage_Adv_Clear_4",
                                                      "Stage_Clear_10", "Stage_Clear_20"));
}

TEST(RemoteConfig, ChoosesTheEnvironmentAndFallsBackToProduction) {
  // The app's value goes before the product's, but "prdCtrl" is passed over for the next one. A
  // path, an empty string, a value of the wrong type, broken JSON and a list all end at "prd".
  const std::pair<const char*, const char*> cases[] = {
      {R"({"app": {"masterEnv": "testA"}, "product": {"masterEnv": "dev"}})", "testA"},
      {R"({"app": {"masterEnv": "prdCtrl"}, "product": {"masterEnv": "testA"}})", "testA"},
      {R"({"app": {"masterEnv": "../testA"}, "product": {"masterEnv": ""}})", "prd"},
      {R"({"app": {"masterEnv": ["testA"]}, "product": "testA"})", "prd"},
      {R"({"app": {"masterEnv": "testA")", "prd"},
      {"[]", "prd"},
  };
  for (const auto& [config, environment] : cases) {
    SCOPED_TRACE(config);
    const Installation installation;
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the launch reads it.
    std::ofstream(installation.DataDir() / "remote-config.json") << config;
    installation.Launch({.scene = kEmptyScene}, [&](Game&) {
      EXPECT_EQ(PlayerService::I()->MasterEnv(), environment);
      EXPECT_LT(Clock::Time(), 2) << "the start-up sat out a time-out";
    });
  }
}

TEST(RemoteConfig, MarksTheControlGroupInTheDimensionsOfEachEvent) {
  const TempDir dataDir;
  std::ofstream(dataDir.Path() / "remote-config.json") << R"({"product": {"variantId": "b_ctrl"}})";
  Game game({.scene = kEmptyScene, .dataDir = dataDir.Path()});
  AnalyticsService::I()->SendEvent("A", /*withUnique=*/false);

  // parse() throws if anything follows the first value, so this event must also be the only line
  // of the journal.
  const auto entry = nlohmann::json::parse(std::ifstream(dataDir.Path() / "analytics.jsonl"));
  // The variant changes dimension "02" alone; "01" keeps the plain environment.
  EXPECT_EQ(entry.at("dimensions"),
            nlohmann::json({{"01", "prd"}, {"02", "prdCtrl"}, {"03", PELLOW_VERSION}}));
}

}  // namespace
}  // namespace pellow::test
