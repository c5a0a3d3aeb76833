// Stage after stage, as a player goes through them.
#include <gmock/gmock.h>

#include "engine/core/format.h"
#include "engine/core/scenes.h"
#include "foundation/popup_manager.h"
#include "services/consecutive_clear_service.h"
#include "services/player_service.h"
#include "services/skin_service.h"
#include "support/game.h"

namespace pellow::test {
namespace {

using namespace testing;

// Works on its own copy and keeps the order, so the callers can compare sequences.
std::vector<std::string> Beginning(std::vector<std::string> events, std::string_view prefix) {
  std::erase_if(events, [&](const std::string& event) { return !event.starts_with(prefix); });
  return events;
}

TEST(Campaign, TheFirstThirtyStagesLeaveTheirRewardsAndTheirRecord) {
  Game game;
  PlayerService& player = *PlayerService::I();
  const int firstUndos = game.Undos(), firstAddBolts = game.AddBolts();
  // The special stage takes a round of its own without moving the number on, so there are 31
  // rounds for 30 stages.
  while (player.CurrentStageNum() <= 30) {
    // Read before the win, which already moves the number to 7.
    const bool takesSpecial = player.CurrentStageNum() == 6;
    game.WinStage();
    game.FinishResult({.takesSpecial = takesSpecial, .watchesVideo = true});
  }

  EXPECT_EQ(game.TextOf("StageTitle"), "Level\n31");
  EXPECT_EQ(player.PlayerCurrentSpecialStageOrder(), 2);
  // Thirty stages and the special one.
  EXPECT_EQ(ConsecutiveClearService::I()->ConsecutiveClearCount(), 31);
  EXPECT_EQ(game.Undos(), firstUndos + 3);
  EXPECT_EQ(game.AddBolts(), firstAddBolts);
  EXPECT_THAT(SkinService::I()->GetAllAcquiredSkinIds(),
              UnorderedElementsAre(1, 101, 201, 2, 102, 202, 3));
  // Of each kind, the skin gained last is the one in use.
  EXPECT_EQ(player.PlayerSkinId(), 3);
  EXPECT_EQ(player.PlayerContainerSkinId(), 102);
  EXPECT_EQ(player.PlayerThemeSkinId(), 202);

  const std::vector<std::string> events = game.Events();
  std::vector<std::string> stages;
  for (int stage = 1; stage <= 30; ++stage) {
    stages.push_back(Format("Start:{0:0000}", stage));
    stages.push_back(Format("Clear:{0:0000}", stage));
    // The special stage lies between the clear of stage 6 and the start of stage 7.
    if (stage == 6) stages.insert(stages.end(), {"SpStart:0001", "SpClear:0001"});
  }
  // The last result leads into a stage that nobody plays here.
  stages.push_back("Start:0031");
  std::vector<std::string> played = events;
  // The pattern must match the whole event, so "Unique_Clear:" stays out although it contains
  // "Clear:".
  std::erase_if(played, [](const std::string& event) {
    return !Value(event, MatchesRegex("(Sp)?(Start|Clear):.*"));
  });
  EXPECT_EQ(played, stages);
  EXPECT_THAT(Beginning(events, "Unique_Clear:"), SizeIs(30));
  // The skins 1, 101 and 201 are owned as well but have no event here.
  EXPECT_THAT(
      Beginning(events, "Claim"),
      ElementsAre("ClaimSkinFree:StageClear:0002", "ClaimAnySkin:0002",
                  "ClaimSkinFree:StageClear:0102", "ClaimAnySkin:0102", "ClaimSkin:StageClear:0202",
                  "ClaimAnySkin:0202", "ClaimSkinFree:StageClear:0003", "ClaimAnySkin:0003"));
  EXPECT_THAT(Beginning(events, "DailyMissionReceiveReward"),
              ElementsAre("DailyMissionReceiveReward:0001"));
  // The video for the gift of stage 20 stands in for that stage's moment.
  EXPECT_THAT(Beginning(events, "LevelInter"),
              ElementsAre("LevelInter:0012", "LevelInter:0014", "LevelInter:0016",
                          "LevelInter:0018", "LevelInter:0022", "LevelInter:0024",
                          "LevelInter:0026", "LevelInter:0028", "LevelInter:0030"));
  EXPECT_THAT(Beginning(game.Events("attribution"), "Stage_Clear_"), SizeIs(6));
}

TEST(Campaign, GoesOnByItselfWhereThereIsNoNextButton) {
  Game game({.stage = 5, .scene = "InGame", .environment = "testA"});
  game.WinStage();
  // The condition is evaluated again and again, so it checks during the whole wait, not just at
  // its end, that the button stays away.
  game.StepUntil(
      [&] {
        EXPECT_FALSE(game.IsVisible("Next"));
        return !game.IsCleared();
      },
      6);

  // Only the offer of a special stage and a gift still wait for an answer.
  for (int stage = 0; stage < 3; ++stage) {
    game.WinStage();
    game.FinishResult({.takesSpecial = true});
  }
  // Stage 5 and three more wins lead only to 8, because one of the three is the special stage
  // after stage 6.
  EXPECT_EQ(PlayerService::I()->CurrentStageNum(), 8);
  EXPECT_EQ(PlayerService::I()->PlayerSkinId(), 2);
}

// At once, in the confetti, at the battery, at the gift bars, and at the offer of the gift.
TEST(Campaign, AGameEndedAfterTheClearStartsOnTheNextStage) {
  for (const float seconds : {0.f, 0.7f, 2.f, 3.f, 5.f}) {
    SCOPED_TRACE(seconds);
    // New for each moment, and shared by the two launches, so the second finds just what the first
    // has stored.
    const Installation installation;
    installation.Launch({.stage = 7, .scene = "InGame"}, [&](Game& game) {
      game.WinStage();
      game.StepSeconds(seconds);
    });
    // Names no stage, so the number comes from the stored record.
    installation.Launch({.scene = "InGame"}, [](Game& game) {
      EXPECT_EQ(game.TextOf("StageTitle"), "Level\n8");
      EXPECT_EQ(ConsecutiveClearService::I()->ConsecutiveClearCount(), 1);
      // Holds even when the game ended at 0 seconds: the gift is stored with the clear, not when
      // it is taken.
      EXPECT_TRUE(SkinService::I()->IsUnlocked(2));
    });
  }
}

TEST(Campaign, LeavingTheSceneTakesItsPopupsAlong) {
  Game game({.board = "111|1|", .stage = 7});
  game.WinStage();
  // Without a popup that is surely open, the count of 0 below would prove nothing.
  game.StepUntil([&] { return game.CanPress("Take"); });
  Scenes::Load("Home");
  game.Step(2);
  EXPECT_EQ(QXPopupManager::I()->PopupCount(), 0);
}

}  // namespace
}  // namespace pellow::test
