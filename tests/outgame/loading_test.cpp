/*
 * Starts whole games and checks where the start ends, in a stage, at Home or held on the loading
 * scene, and what it has stored by then. An installation keeps its data from launch to launch, so
 * a test can damage the profile or change the server's files and see what the next start makes of
 * it. Master data comes from the game's own set-up, edited in some tests, or from a folder or web
 * server that the test controls. The last tests cover a reboot and a pause, which use the same
 * stored data.
 */
#include <gmock/gmock.h>

#include <set>

#include "database/sqlite_helper.h"
#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "engine/io/files.h"
#include "foundation/game_manager.h"
#include "foundation/globals.h"
#include "foundation/popup_manager.h"
#include "integration/analytics_service.h"
#include "outgame/home_scene_root_view.h"
#include "publisher/publisher.h"
#include "puzzle/view/piece_container_view.h"
#include "puzzle/view/piece_skin_view.h"
#include "services/parameter_service.h"
#include "services/player_service.h"
#include "services/skin_service.h"
#include "support/game.h"
#include "support/web_server.h"
#include "templates/art/catalogue.h"

namespace pellow::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

/// A copy of the published master files, from which the game masters can be taken away.
class Server {
 public:
  Server() {
    // Works on a copy, so that emptying files leaves the package as it is for other tests.
    fs::copy(ExecutableDir() / "package/orvu", _root.Path() / "orvu", fs::copy_options::recursive);
  }

  // The address is good only while this object lives, because the folder goes with it.
  std::string Url() const { return "file://" + _root.Path().string(); }

  void LoseGameMasters() const {
    for (const auto& file : fs::recursive_directory_iterator(_root.Path())) {
      // The file stays in place but is empty, so it can be fetched and yet holds no master. The
      // other files keep their contents, so what the start reads before the game master is still
      // there.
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
  // One default skin of each type: nut 1, bolt 101 and theme 201.
  EXPECT_THAT(SkinService::I()->GetAllAcquiredSkinIds(), ElementsAre(1, 101, 201));
  EXPECT_EQ(PlayerService::I()->PlayerContainerSkinId(), 101);
  EXPECT_EQ(PlayerService::I()->PlayerThemeSkinId(), 201);
  EXPECT_EQ(PlayerService::I()->FirstAppVersion(), PELLOW_VERSION);
}

// A nut and a bolt that stage 24 has earned, and the default theme.
constexpr int kGear = 2, kBrass = 102, kStudio = 201;

/// What the profile has stored as the player's choice of nut, bolt and theme.
std::vector<int64_t> StoredChoices() {
  // Reads the database and not the cached profile, so a change that was never saved does not show
  // up here.
  const DataRow stored = SQLiteHelper::I()->GetAllData("player_info")[0];
  std::vector<int64_t> choices;
  for (const char* column :
       {"player_skin_id", "player_container_skin_id", "player_theme_skin_id"}) {
    choices.push_back(std::get<int64_t>(stored[column]));
  }
  return choices;
}

// A profile whose selection names no skin, or one of another type, is drawn in the default of that
// type; the start stores that, and the player owns it. A skin that the master hides stays selected.
TEST(StartUp, StoresTheDefaultOnlyInPlaceOfAnIdThatNamesNoSkinOfItsType) {
  const Installation installation;
  // This launch creates the profile that the next one damages.
  installation.Launch({}, [](Game&) {});
  const auto damage = [](DBModel& db) {
    PlayerInfoDTO& info = OnlyRow(db.Player.PlayerInfo);
    // Three different cases: 99999 names no skin, 2 is a skin of another type, and 202 is a theme
    // that is merely hidden, further down.
    info.PlayerSkinId = 99999;
    info.PlayerContainerSkinId = 2;  // A nut.
    info.PlayerThemeSkinId = 202;
    // The start must find these ids in the database, as StoredChoices() reads them there.
    db.Player.PlayerInfo.SaveAll();
    FindRow(db.Game.Skin, &SkinDTO::SkinId, 202)->IsVisible = 0;
    SQLiteHelper::I()->ExecuteWithTransaction("DELETE FROM player_skin WHERE skin_id = 101;");
    // The row was deleted past the cache, so the cache is read again; otherwise it would still
    // list skin 101 as owned.
    db.Player.PlayerSkin.Record2Cache();
  };
  installation.Launch({.edit = damage}, [](Game&) {
    // The start replaces 99999 by 1 and 2 by 101 but leaves the hidden 202 stored. The stored and
    // the worn theme therefore differ: 202 is kept while 201 is shown.
    EXPECT_THAT(StoredChoices(), ElementsAre(1, 101, 202));
    EXPECT_EQ(SkinService::I()->GetWornSkinId(SkinType::Nut), 1);
    EXPECT_EQ(SkinService::I()->GetWornSkinId(SkinType::Bolt), 101);
    EXPECT_EQ(SkinService::I()->GetWornSkinId(SkinType::Theme), 201);
    // The deleted ownership is back, because the start made 101 the selected bolt.
    EXPECT_TRUE(SkinService::I()->IsAcquired(101));
  });
}

/// The skins in which the nuts and bolts of the stage on screen are drawn, by name.
std::set<std::string> DrawnSkins(Game& game) {
  game.WaitForInput();
  // A set holds each name once and in alphabetical order. One piece drawn in another skin adds a
  // name and fails the comparison.
  std::set<std::string> skins;
  for (const PieceSkinView* nut : World::SceneRoot().FindAllBelow<PieceSkinView>()) {
    const std::string& name = nut->GetObject().Name();
    // Keeps the part before the first underscore, or the whole name if there is none.
    skins.insert(name.substr(0, name.find('_')));
  }
  for (const PieceContainerView* bolt : World::SceneRoot().FindAllBelow<PieceContainerView>()) {
    // A bolt's skin is told by the material of its shaft, compared with that of each known skin. A
    // bolt that matches none adds nothing to the set.
    const auto& shaft = bolt->GetObject().FindChild("Shaft")->Get<MeshRenderer>();
    for (const std::string_view skin : templates::kBoltSkins) {
      if (shaft.GetMaterial() == templates::BoltSkinNamed(skin).shaft) skins.emplace(skin);
    }
  }
  return skins;
}

// A master may hide a skin for a while. Meanwhile the player is dressed in the default, and their
// choice waits as it was stored until a later master shows the skin again.
TEST(StartUp, KeepsAChoiceThatAMasterHidesUntilOneShowsItAgain) {
  const WebServer server;
  tools::MasterTables tables{PELLOW_MASTER_DIR};
  int version = 0;
  // Publishes a new master in which both skins are shown or hidden together. For release(true) the
  // merged skin table has the rows "2, 1" and "102, 1".
  const auto release = [&](bool isVisible) {
    tables.Merge("skin",
                 Format("skin_id\tis_visible\n{0}\t{2}\n{1}\t{2}", kGear, kBrass, int{isVisible}));
    // Each release gets a higher number, 1, 2 and then 3, so that an installation with an earlier
    // master has a newer one to fetch.
    tables.Merge("released_master", Format("id\tandroid_master_version\n1\t{0}", ++version));
    tools::Publish(tables, "prd", server.Root());
  };
  const Installation installation;
  const GameOptions options{.scene = "InGame", .masterUrl = server.Url()};

  release(true);
  // Only the first launch sets the stage. The later ones go on with the stored profile, as they
  // are about what it has kept.
  GameOptions first = options;
  first.stage = 24;  // Past the stages that give the two.
  installation.Launch(first, [](Game& game) {
    // The same setter takes both ids and files each under its own type, so the second call does
    // not replace the first. The theme stays at its default.
    PlayerService::I()->SetPlayerSkinId(kGear);
    PlayerService::I()->SetPlayerSkinId(kBrass);
    EXPECT_THAT(StoredChoices(), ElementsAre(kGear, kBrass, kStudio));
    // The stage on screen was built before the choice, so it is loaded again to be drawn in the
    // new skins.
    Scenes::Load(GlobalSceneName::InGame);
    game.Step();
    EXPECT_THAT(DrawnSkins(game), ElementsAre("Brass", "Gear"));
  });

  release(false);
  installation.Launch(options, [](Game& game) {
    // The player sees the defaults, while the stored ids and the ownership are untouched. If the
    // start wrote the defaults to the profile here, the last launch could not bring the choice
    // back.
    EXPECT_THAT(DrawnSkins(game), ElementsAre("Classic", "Steel"));
    EXPECT_THAT(StoredChoices(), ElementsAre(kGear, kBrass, kStudio));
    EXPECT_TRUE(SkinService::I()->IsAcquired(kGear));
  });

  release(true);
  installation.Launch(options, [](Game& game) {
    EXPECT_THAT(DrawnSkins(game), ElementsAre("Brass", "Gear"));
    EXPECT_THAT(StoredChoices(), ElementsAre(kGear, kBrass, kStudio));
  });
}

TEST(StartUp, DownloadsTheGameMasterOnceForEachEnvironment) {
  const Server server;
  const Installation installation;
  installation.Launch({.stage = 2, .masterUrl = server.Url()}, [](Game&) {});
  // From here on a launch succeeds only with a game master that it has already stored.
  server.LoseGameMasters();

  installation.Launch({.masterUrl = server.Url()}, [](Game&) {
    EXPECT_EQ(Scenes::ActiveName(), "Home");
    // The parameter comes from the stored master, which shows that the data is really in use and
    // not just that the start got through.
    EXPECT_TRUE(ParameterService::I()->IsEnableSameColorRule());
    EXPECT_EQ(AnalyticsService::I()->AppStartCount(), 2);
  });
  // The same installation has no game master for this environment yet. It needs the emptied file
  // and so stays on the loading scene.
  installation.Launch({.environment = "testA", .masterUrl = server.Url()}, [](Game& game) {
    EXPECT_EQ(Scenes::ActiveName(), "Loading");
    EXPECT_THAT(game.TextOf("Version"), testing::MatchesRegex(PELLOW_VERSION "_[0-9]+_A"));
  });
}

TEST(StartUp, EndsAtANoticeThatQuitsWhenTheServerIsAway) {
  Game game({.masterUrl = "file:///nowhere"});
  game.StepSeconds(2);
  EXPECT_EQ(game.TextOf("Message"), "Network is unstable...");
  // The label stays hidden here, unlike at the notice for an old version, where it shows the app's
  // version and a number.
  EXPECT_FALSE(game.IsVisible("Version"));
  EXPECT_FALSE(GM::I()->IsInitialized);

  game.Press("Yes");
  EXPECT_TRUE(App::Current().IsQuitting());
}

TEST(StartUp, EndsAtANoticeThatQuitsWhenTheMasterDataIsUnusable) {
  // One incomplete row is enough to stop the start; the game does not go on with the rest of the
  // master.
  Game game({.edit = [](DBModel& db) { AppendRow(db.Game.FingerTutorial).StageId = 1; }});
  game.StepSeconds(1);
  // Takes the one error that is expected here out of the game's list.
  EXPECT_EQ(game.TakeErrors().size(), 1u);
  EXPECT_EQ(game.TextOf("Message"), "The game data could not be loaded.");

  game.Press("Yes");
  EXPECT_TRUE(App::Current().IsQuitting());
}

TEST(StartUp, EndsAtANoticeThatOpensTheStoreWhenTheVersionIsTooOld) {
  Game game({.edit = [](DBModel& db) {
    // Set far above the app's own version, so that the update is demanded.
    db.Version.VersionInfo.Value()->MinVersionAndroid = "99.0.0";
    db.Version.VersionInfo.Value()->ForceUpdateLinkAndroid = "https://example.com/store";
  }});
  game.StepSeconds(1);
  game.Press("Yes");
  game.StepSeconds(2);
  EXPECT_THAT(game.Host().OpenedUrls, ElementsAre("https://example.com/store"));
  // The notice is still there after the store was opened, so the player cannot get past it.
  EXPECT_EQ(game.TextOf("Message"), "Please update to the latest version from the store");
  EXPECT_THAT(game.TextOf("Version"), testing::MatchesRegex(PELLOW_VERSION "_[0-9]+"));
  EXPECT_EQ(Scenes::ActiveName(), "Loading");
  // A start that ends at this notice is not counted.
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
  // Copies the address into a variable of the lambda's own, since not every compiler lets a lambda
  // capture a structured binding.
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
    // A refused link leaves one error, and taking it out confirms that the press was handled and
    // not lost.
    EXPECT_THAT(game.TakeErrors(), ElementsAre(testing::HasSubstr("is not opened")));
  }
  EXPECT_EQ(game.TextOf("Message"), "Please update to the latest version from the store");
}

// The last argument names each case after its first field. GoogleTest needs these names to be
// unique and made of letters and digits.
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
  // Outside the zone the withdrawn consent does not hold up the start, and this launch leaves it
  // withdrawn for the next.
  installation.Launch({.timeZone = "Asia/Tokyo"},
                      [](Game&) { EXPECT_EQ(Scenes::ActiveName(), "InGame"); });
  installation.Launch({.timeZone = "Europe/Paris"}, [](Game& game) {
    game.StepSeconds(2);
    EXPECT_EQ(Scenes::ActiveName(), "Loading");
    // "Share" has to be switched on before "Yes" lets the start go on.
    game.Press("Share");
    game.StepSeconds(1);
    game.Press("Yes");
    game.StepUntil([] { return Scenes::ActiveName() == "InGame"; });
  });
}

TEST(StartUp, RunsAgainAfterARebootWithTheManagersOfTheFirstPass) {
  // The parameter is set in the loaded tables alone. The second pass reads the stored master
  // again, so it has to be gone at the end.
  Game game({.scene = kEmptyScene, .parameters = {{"only_in_memory", 1}}});
  const Ref<QXGameManager> manager = GM::I();
  const Ref<QXPopupManager> popups = QXPopupManager::I();
  manager->Reboot();
  // Set between the reboot and the new start, the scale is held back: the clock stays at 1 and
  // takes the 2 once the start has run.
  manager->SetTimeScale(2);
  EXPECT_EQ(Clock::TimeScale(), 1);

  Scenes::Load("Loading");
  game.StepUntil([] { return Scenes::ActiveName() == "InGame"; });
  // Both references would be false if the reboot had destroyed the managers. The count below shows
  // that the loading scene did not add a second one.
  EXPECT_TRUE(manager && popups);
  EXPECT_EQ(World::Root().FindAllBelow<QXGameManager>().size(), 1);
  EXPECT_EQ(Clock::TimeScale(), 2);
  EXPECT_FALSE(ParameterService::I()->GetBool("only_in_memory"));
}

TEST(Pause, SchedulesRemindersAndSavesAndAReturnNoticesALostNetwork) {
  Game game({.scene = kEmptyScene, .parameters = {{"show_offline_popup", 1}}});
  auto& profile = DBModel::I()->Player.PlayerInfo;
  // Changes the cached profile alone, without saving it.
  profile.Value()->Coin = 7;
  game.SetPaused(true);
  EXPECT_EQ(game.clients.notifications.Scheduled().size(), DBModel::I()->Game.Push.Values().size());
  // Reads the profile back from the database. The 7 survives only because the pause had saved it.
  profile.Record2Cache();
  EXPECT_EQ(profile.Value()->Coin, 7);

  // The network has to be gone before the return, which is when it is checked and the popup
  // opened.
  game.clients.device.IsOffline = true;
  game.SetPaused(false);
  EXPECT_THAT(game.clients.notifications.Scheduled(), IsEmpty());
  EXPECT_EQ(QXPopupManager::I()->PopupCount(), 1);
}

}  // namespace
}  // namespace pellow::test
