// The services that only answer from the master data.

#include <gmock/gmock.h>

#include <fstream>
#include <limits>

#include "services/finger_tutorial_service.h"
#include "services/parameter_service.h"
#include "services/player_service.h"
#include "services/version_service.h"
#include "services/word_service.h"
#include "support/game.h"

namespace pellow::test {
namespace {

TEST(Parameters, TruncateAndReadAsNeutralWhenMissing) {
  Game game({.scene = kEmptyScene,
             .parameters = {{"low", -1.9f},
                            {"tiny", 0.1f},
                            {"huge", 1e30f},
                            {"enable_same_color_rule", 2},
                            {"enable_continuous_piece_move", 1.5f}}});
  const ParameterService& parameters = *ParameterService::I();
  // Cut off towards zero; rounding down would give -2.
  EXPECT_EQ(parameters.GetInt("low"), -1);
  // Too large for an int, so it is held at the limit, where a plain cast would be undefined.
  EXPECT_EQ(parameters.GetInt("huge"), std::numeric_limits<int>::max());
  // Any value but zero is true here. Going through GetInt first would turn 0.1 into 0 and so into
  // false.
  EXPECT_TRUE(parameters.GetBool("tiny"));
  // The named switches are stricter than GetBool: 2 is off, while 1.5 is cut to 1 and is on.
  EXPECT_FALSE(parameters.IsEnableSameColorRule());
  EXPECT_TRUE(parameters.IsEnableContinuousPieceMove());
  EXPECT_EQ(parameters.GetParam("missing"), 0);
  EXPECT_EQ(WordService::I()->GetWord("missing"), "");
}

TEST(FingerSteps, BelongToNormalStagesAndToOneSequenceEach) {
  Game game({.scene = kEmptyScene});
  FingerTutorialService& finger = *FingerTutorialService::I();
  // The second argument tells normal stages from special ones, so stage 1 has steps only with
  // true. A stage without steps gives an empty list and no error.
  EXPECT_FALSE(finger.GetSteps(1, true).empty());
  EXPECT_TRUE(finger.GetSteps(1, false).empty());
  EXPECT_TRUE(finger.GetSteps(9999, true).empty());

  // Stage 1 has its steps already, and this otherwise blank row does not fit in with them. It is
  // noticed when the cache is built again.
  AppendRow(DBModel::I()->Game.FingerTutorial).StageId = 1;
  EXPECT_THROW(finger.RefreshCache(), std::invalid_argument);
}

TEST(Versions, ForceAnUpdateOnlyBelowAMinimumThatIsAVersion) {
  Game game({.scene = kEmptyScene});
  // The game's own version is not below itself, and only 99.0.0 is above it. Text that is not a
  // version forces nothing, even when it begins with 99.
  const std::pair<const char*, bool> cases[] = {
      {PELLOW_VERSION, false}, {"0.10.0", false}, {"99.0.0", true},
      {"null", false},         {"", false},       {"99.x.0", false}};
  for (const auto& [minimum, isForced] : cases) {
    DBModel::I()->Version.VersionInfo.Value()->MinVersionAndroid = minimum;
    EXPECT_EQ(VersionService::I()->IsForceUpdateAppVersion(), isForced) << minimum;
  }
}

TEST(Versions, AskForTheGameMasterWhenAnythingIsNewer) {
  Game game({.scene = kEmptyScene});
  DBModel& db = *DBModel::I();
  // Puts the old value back before returning, so each case differs in one column alone from the
  // state in which nothing is due.
  const auto isDueWith = [](auto& column, auto value) {
    const auto before = std::exchange(column, value);
    const bool isDue = VersionService::I()->ShouldUpdateGameMaster();
    column = before;
    return isDue;
  };
  // The starting point for the cases below: without it, their answers could be true for some other
  // reason.
  EXPECT_FALSE(VersionService::I()->ShouldUpdateGameMaster());
  EXPECT_TRUE(isDueWith(db.Player.PlayerInfo.Value()->OldAppVersion, "0.9.0"));
  EXPECT_TRUE(isDueWith(db.Version.VersionInfo.Value()->EveryTimeUpdate, 1));
  EXPECT_TRUE(
      isDueWith(VersionService::I()->GetReleasedMasterEntity()->AndroidMasterVersion, 9999));
}

TEST(Environment, IsChosenByTheTwoRemoteConfigurations) {
  struct Case {
    std::string app, product, chosen, label;
  };
  // The first configuration wins with stg. With prdCtrl or nothing it leaves the choice to the
  // second, whose testB is shown as B. Names with characters of a path or a query are not taken
  // over, and prd, which has no label, is what remains.
  const Case cases[] = {
      {"stg", "testB", "stg", "stg"}, {"prdCtrl", "testB", "testB", "B"},
      {"", "testB", "testB", "B"},    {"../secret", "prd", "prd", ""},
      {"prd", "a/b?c", "prd", ""},    {"prd", "", "prd", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.app + " and " + c.product);
    // A new one for each case, so that no environment chosen earlier can carry over.
    const Installation installation;
    // The stream is a temporary and closes with the statement, so the file is complete before the
    // launch reads it.
    std::ofstream(installation.DataDir() / "remote-config.json")
        << R"({"app": {"masterEnv": ")" << c.app << R"("}, "product": {"masterEnv": ")" << c.product
        << R"("}})";
    // The choice comes before the download, so no server need answer.
    installation.Launch({.masterUrl = "file:///nowhere"}, [&](Game&) {
      EXPECT_EQ(PlayerService::I()->MasterEnv(), c.chosen);
      EXPECT_EQ(VersionService::I()->GetDisplayMasterEnv(), c.label);
    });
  }
}

}  // namespace
}  // namespace pellow::test
