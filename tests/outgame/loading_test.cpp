#include <gmock/gmock.h>

#include "database/sqlite_helper.h"
#include "engine/core/clock.h"
#include "engine/core/scenes.h"
#include "engine/io/files.h"
#include "foundation/game_manager.h"
#include "foundation/popup_manager.h"
#include "integration/analytics_service.h"
#include "outgame/home_scene_root_view.h"
#include "services/parameter_service.h"
#include "services/player_service.h"
#include "services/skin_service.h"
#include "support/game.h"

namespace pellow::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

/// A copy of the published master files, from which the game masters can be taken away.
class Server {
 public:
  Server() {
    fs::copy(ExecutableDir() / "package/orvu", _root.Path() / "orvu", fs::copy_options::recursive);
  }

  std::string Url() const { return "file://" + _root.Path().string(); }

  void LoseGameMasters() const {
    for (const auto& file : fs::recursive_directory_iterator(_root.Path())) {
      if (file.path().string().ends_with("game.json.encrypted.zip")) fs::resize_file(file, 0);
    }
  }

 private:
  TempDir _root;
};

TEST(StartUp, TakesANewPlayerToStageOneInTheDefaultSkins) {
  Game game;
  EXPECT_EQ(Scenes::ActiveName(), "InGame");
  EXPECT_FALSE(HomeSceneRootView::IsTitleAnimation);
  EXPECT_THAT(SkinService::I()->GetAllAcquiredSkinIds(), ElementsAre(1, 101, 201));
  EXPECT_EQ(PlayerService::I()->PlayerContainerSkinId(), 101);
  EXPECT_EQ(PlayerService::I()->PlayerThemeSkinId(), 201);
  EXPECT_EQ(PlayerService::I()->FirstAppVersion(), PELLOW_VERSION);
}

// A profile whose selection names a skin that is gone, or one of another type, is drawn in the
// default of that type; the start stores that, and the player owns it. A fitting one stays.
TEST(StartUp, StoresTheSkinsThatItDrawsInPlaceOfUnknownOnes) {
  const Installation installation;
  installation.Launch({}, [](Game&) {});
  const auto damage = [](DBModel& db) {
    PlayerInfoDTO& info = OnlyRow(db.Player.PlayerInfo);
    info.PlayerSkinId = 99999;
    info.PlayerContainerSkinId = 2;  // A nut.
    info.PlayerThemeSkinId = 202;
    db.Player.PlayerInfo.SaveAll();
    SQLiteHelper::I()->ExecuteWithTransaction("DELETE FROM player_skin WHERE skin_id = 101;");
    db.Player.PlayerSkin.Record2Cache();
  };
  installation.Launch({.edit = damage}, [](Game&) {
    const DataRow stored = SQLiteHelper::I()->GetAllData("player_info")[0];
    const auto selected = [&](const char* column) { return std::get<int64_t>(stored[column]); };
    EXPECT_EQ(selected("player_skin_id"), 1);
    EXPECT_EQ(selected("player_container_skin_id"), 101);
    EXPECT_EQ(selected("player_theme_skin_id"), 202);
    EXPECT_EQ(SkinService::I()->GetWornSkinId(SkinType::Nut), 1);
    EXPECT_EQ(SkinService::I()->GetWornSkinId(SkinType::Bolt), 101);
    EXPECT_EQ(SkinService::I()->GetWornSkinId(SkinType::Theme), 202);
    EXPECT_TRUE(SkinService::I()->IsAcquired(101));
  });
}

TEST(StartUp, DownloadsTheGameMasterOnceForEachEnvironment) {
  const Server server;
  const Installation installation;
  installation.Launch({.stage = 2, .masterUrl = server.Url()}, [](Game&) {});
  server.LoseGameMasters();

  installation.Launch({.masterUrl = server.Url()}, [](Game&) {
    EXPECT_EQ(Scenes::ActiveName(), "Home");
    EXPECT_TRUE(ParameterService::I()->IsEnableSameColorRule());
    EXPECT_EQ(AnalyticsService::I()->AppStartCount(), 2);
  });
  installation.Launch({.environment = "testA", .masterUrl = server.Url()}, [](Game& game) {
    EXPECT_EQ(Scenes::ActiveName(), "Loading");
    EXPECT_THAT(game.TextOf("Version"), testing::MatchesRegex(PELLOW_VERSION "_[0-9]+_A"));
  });
}

TEST(StartUp, EndsAtANoticeThatQuitsWhenTheServerIsAway) {
  Game game({.masterUrl = "file:///nowhere"});
  game.StepSeconds(2);
  EXPECT_EQ(game.TextOf("Message"), "Network is unstable...");
  EXPECT_FALSE(game.IsVisible("Version"));
  EXPECT_FALSE(GM::I()->IsInitialized);

  game.Press("Yes");
  EXPECT_TRUE(App::Current().IsQuitting());
}

TEST(StartUp, EndsAtANoticeThatQuitsWhenTheMasterDataIsUnusable) {
  Game game({.edit = [](DBModel& db) { AppendRow(db.Game.FingerTutorial).StageId = 1; }});
  game.StepSeconds(1);
  EXPECT_EQ(game.TakeErrors().size(), 1u);
  EXPECT_EQ(game.TextOf("Message"), "The game data could not be loaded.");

  game.Press("Yes");
  EXPECT_TRUE(App::Current().IsQuitting());
}

TEST(StartUp, EndsAtANoticeThatOpensTheStoreWhenTheVersionIsTooOld) {
  Game game({.edit = [](DBModel& db) {
    db.Version.VersionInfo.Value()->MinVersionAndroid = "99.0.0";
    db.Version.VersionInfo.Value()->ForceUpdateLinkAndroid = "https://example.com/store";
  }});
  game.StepSeconds(1);
  game.Press("Yes");
  game.StepSeconds(2);
  EXPECT_THAT(game.Host().OpenedUrls, ElementsAre("https://example.com/store"));
  EXPECT_EQ(game.TextOf("Message"), "Please update to the latest version from the store");
  EXPECT_THAT(game.TextOf("Version"), testing::MatchesRegex(PELLOW_VERSION "_[0-9]+"));
  EXPECT_EQ(Scenes::ActiveName(), "Loading");
  EXPECT_EQ(AnalyticsService::I()->AppStartCount(), 0);
}

/// A link of the master data, and whether it is opened.
struct Link {
  const char *name, *url;
  bool opens;
};

class StoreLink : public testing::TestWithParam<Link> {};

TEST_P(StoreLink, IsOpenedOnlyForTheWebOrAMail) {
  const auto [name, link, opens] = GetParam();
  Game game({.edit = [link = link](DBModel& db) {
    db.Version.VersionInfo.Value()->MinVersionAndroid = "99.0.0";
    db.Version.VersionInfo.Value()->ForceUpdateLinkAndroid = link;
  }});
  game.StepSeconds(1);
  game.Press("Yes");
  game.StepSeconds(2);
  if (opens) {
    EXPECT_THAT(game.Host().OpenedUrls, ElementsAre(link));
  } else {
    EXPECT_THAT(game.Host().OpenedUrls, IsEmpty());
    EXPECT_THAT(game.TakeErrors(), ElementsAre(testing::HasSubstr("is not opened")));
  }
  EXPECT_EQ(game.TextOf("Message"), "Please update to the latest version from the store");
}

INSTANTIATE_TEST_SUITE_P(, StoreLink,
                         testing::Values(Link{"Web", "HTTP://example.com/store", true},
                                         Link{"Mail", "mailto:store@example.com", true},
                                         Link{"File", "file:///etc/passwd", false},
                                         Link{"Script", "javascript:alert(1)", false},
                                         Link{"Intent", "intent://store#Intent;end", false},
                                         Link{"NoScheme", "example.com/store", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StartUp, WaitsInTheDataProtectionZoneUntilSharingIsOnAgain) {
  const Installation installation;
  installation.Launch({.timeZone = "Europe/Paris"}, [](Game&) {
    EXPECT_EQ(Scenes::ActiveName(), "InGame");
    PlayerService::I()->SetShareMyData(false);
  });
  installation.Launch({.timeZone = "Asia/Tokyo"},
                      [](Game&) { EXPECT_EQ(Scenes::ActiveName(), "InGame"); });
  installation.Launch({.timeZone = "Europe/Paris"}, [](Game& game) {
    game.StepSeconds(2);
    EXPECT_EQ(Scenes::ActiveName(), "Loading");
    game.Press("Share");
    game.StepSeconds(1);
    game.Press("Yes");
    game.StepUntil([] { return Scenes::ActiveName() == "InGame"; });
  });
}

TEST(StartUp, RunsAgainAfterARebootWithTheManagersOfTheFirstPass) {
  Game game({.scene = kEmptyScene, .parameters = {{"only_in_memory", 1}}});
  const Ref<QXGameManager> manager = GM::I();
  const Ref<QXPopupManager> popups = QXPopupManager::I();
  manager->Reboot();
  manager->SetTimeScale(2);
  EXPECT_EQ(Clock::TimeScale(), 1);

  Scenes::Load("Loading");
  game.StepUntil([] { return Scenes::ActiveName() == "InGame"; });
  EXPECT_TRUE(manager && popups);
  EXPECT_EQ(World::Root().FindAllBelow<QXGameManager>().size(), 1);
  EXPECT_EQ(Clock::TimeScale(), 2);
  EXPECT_FALSE(ParameterService::I()->GetBool("only_in_memory"));
}

TEST(Pause, SchedulesRemindersAndSavesAndAReturnNoticesALostNetwork) {
  Game game({.scene = kEmptyScene, .parameters = {{"show_offline_popup", 1}}});
  auto& profile = DBModel::I()->Player.PlayerInfo;
  profile.Value()->Coin = 7;
  game.SetPaused(true);
  EXPECT_EQ(game.clients.notifications.Scheduled().size(), DBModel::I()->Game.Push.Values().size());
  profile.Record2Cache();
  EXPECT_EQ(profile.Value()->Coin, 7);

  game.clients.device.IsOffline = true;
  game.SetPaused(false);
  EXPECT_THAT(game.clients.notifications.Scheduled(), IsEmpty());
  EXPECT_EQ(QXPopupManager::I()->PopupCount(), 1);
}

}  // namespace
}  // namespace pellow::test
