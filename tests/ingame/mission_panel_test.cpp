// The daily missions on the result popup.
#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "ingame/result/daily_mission_view.h"
#include "services/daily_mission_service.h"
#include "services/mission_key_service.h"
#include "support/game.h"

namespace pellow::test {
namespace {

using namespace testing;

// The win of this stage is already counted for the missions, while a win at stage 5 in a test
// below counts nothing.
constexpr int kFirstMissionStage = 8;

/// A board of two red bolts and a yellow one, at the stage that switches the missions on.
GameOptions AtFirstMissions(std::function<void(DBModel&)> edit = {}) {
  // Undos start at 0, so the 3 seen after a reward can only have come from it.
  return {.board = "111|1111|3333|1|", .undos = 0, .stage = kFirstMissionStage, .edit = edit};
}

// With each target at 1, one win on the board of `AtFirstMissions` finishes every mission of the
// day, which makes the reward due.
void MakeMissionsEasy(DBModel& db) {
  for (const auto& mission : db.Game.DailyMission.Values()) mission->ClearCount = 1;
}

void WinUntilNext(Game& game) {
  game.WinStage();
  game.StepUntil([&] { return game.CanPress("Next"); });
  game.StepSeconds(1);
}

// Gives each live row as its title and its state, such as "Sort 20 bolts: 3/20". Once the check
// icon is active the row reads "done", whatever its count says.
std::vector<std::string> Rows(Game& game) {
  std::vector<std::string> rows;
  for (const MissionView* row : game.Find("MissionPanel").FindAllBelow<MissionView>()) {
    if (!row->IsLive()) continue;
    rows.push_back(row->_missionTitle->PlainText() + ": " +
                   (row->_checkIcon->IsActive() ? "done" : row->_countText->PlainText()));
  }
  return rows;
}

TEST(Missions, CountTheSortedBoltsByColourAndShowAsManyAsThereAreRows) {
  Game game(AtFirstMissions([](DBModel& db) {
    // One win reaches the lowered target, though the title still says 3 levels. Moving another
    // mission into group 1 must not add a fourth row.
    const auto& missions = db.Game.DailyMission.Values();
    missions[0]->ClearCount = 1;
    missions[3]->GroupId = 1;
  }));
  WinUntilNext(game);
  // All three sorted bolts count towards the 20, but only the two red ones towards the 4.
  EXPECT_THAT(Rows(game),
              ElementsAre("Clear 3 levels: done", "Sort 20 bolts: 3/20", "Sort 4 red bolts: 2/4"));
  EXPECT_EQ(MissionKeyService::I()->GetCount("piece_3"), 1);
  EXPECT_TRUE(game.IsVisible("Silhouette"));
  EXPECT_EQ(game.Undos(), 0);
}

TEST(Missions, CountNothingBeforeTheirFirstStage) {
  Game game({.board = "111|1|", .stage = 5});
  WinUntilNext(game);
  EXPECT_FALSE(game.IsVisible("MissionPanel"));
  EXPECT_EQ(MissionKeyService::I()->GetCount("clear_stage"), 0);
}

TEST(Missions, AreTheNewDaysWhenMidnightPassesDuringTheStage) {
  Game game(AtFirstMissions());
  // Thirteen hours on, 23 hours of the new day are left, so the stage began at about noon of the
  // day before.
  Clock::SetLocalNow(Clock::LocalNow() + std::chrono::hours(13));
  WinUntilNext(game);
  EXPECT_THAT(Rows(game), Contains("Clear 4 levels: 1/4"));
  EXPECT_EQ(game.TextOf("TimeLeft"), "23h 00m");
}

TEST(Missions, GrantTheDaysRewardOnce) {
  GameOptions options = AtFirstMissions(MakeMissionsEasy);
  options.parameters = {{"mission_daily_show_finish_mission", 1}};
  Game game(options);
  game.WinStage();
  game.StepUntil([&] { return game.IsVisible("Reward"); });
  EXPECT_EQ(game.TextOf("Reward/Amount"), "x3");
  EXPECT_EQ(game.Undos(), 3);
  game.FinishResult();

  // The second win finds the missions already done and the undos still at 3, where a second grant
  // would make them 6.
  WinUntilNext(game);
  EXPECT_THAT(Rows(game), AllOf(SizeIs(3), Each(EndsWith("done"))));
  EXPECT_FALSE(game.IsVisible("Silhouette"));
  EXPECT_EQ(game.Undos(), 3);
}

// True gives the reward the item type "Coin"; false leaves no reward row at all.
class FaultyReward : public TestWithParam<bool> {};

TEST_P(FaultyReward, IsNeitherGrantedNorMarkedAndThePlayerGoesOn) {
  Game game(AtFirstMissions([isCoin = GetParam()](DBModel& db) {
    MakeMissionsEasy(db);
    db.Game.Reward.Value()->ItemType = "Coin";
    if (!isCoin) ClearRows(db.Game.Reward);
  }));
  WinUntilNext(game);
  EXPECT_THAT(game.TakeErrors(), SizeIs(1));
  EXPECT_THAT(DailyMissionService::I()->GetDailyMissions(),
              Each(Field(&MissionData::IsReceiveReward, false)));
  EXPECT_THAT(game.Events(), Not(Contains(StartsWith("DailyMissionReceiveReward"))));
  game.FinishResult();
  // The faulty reward holds nothing up: the play goes on from stage 8 to 9.
  EXPECT_EQ(game.TextOf("StageTitle"), "Level\n9");
}

INSTANTIATE_TEST_SUITE_P(, FaultyReward, Bool(),
                         [](const auto& test) { return test.param ? "Coin" : "Missing"; });

TEST(MissionPanel, WrapsATimeOfMoreThanADay) {
  // 3725 seconds are 1 h 2 min 5 s, and the seconds are dropped. 86460 are 24 h 1 min, whose hours
  // wrap round to 00.
  EXPECT_EQ(DailyMissionView::UnixTimeToTimeString(3725), "01h 02m");
  EXPECT_EQ(DailyMissionView::UnixTimeToTimeString(86460), "00h 01m");
}

TEST(MissionPanel, DescribesItsShineToTheShader) {
  Game game(AtFirstMissions());
  WinUntilNext(game);
  auto& shine = *game.Find("MissionPanel").FindBelow<DailyMissionShineEffect>();
  auto& sheet = shine.GetObject().Get<Graphic>();
  EXPECT_EQ(sheet.GetMaterial()->shading, Shading::CanvasShine);

  shine.SetRotation(90);
  shine.SetSoftness(7);
  shine.SetWidth(0.25f);
  shine.SetBrightness(0.5f);
  shine.SetLocation(0.5f);
  shine.SetHighlight(1);
  const auto [left, right] = std::ranges::minmax(
      sheet.Mesh(1).vertices, {}, [](const GraphicVertex& vertex) { return vertex.position.x; });
  // Each setting is held to 0..1 and scaled to six bits, rounded down: the softness of 7 gives 63,
  // the width 0.25 * 63 = 15 and the brightness 0.5 * 63 = 31. The lowest six bits run from 0 at
  // the left edge to 63 at the right.
  constexpr int kBand = (63 << 6) + (15 << 12) + (31 << 18);
  // The second number packs two twelve-bit fields: the location, 0.5 * 4095 = 2047, and the
  // highlight, 4095. Both numbers stay within 24 bits, which a float holds exactly, so they can be
  // compared for equality.
  EXPECT_EQ(left.extra, Vec2(kBand, 2047 + (4095 << 12)));
  EXPECT_EQ(right.extra.x, kBand + 63);
}

}  // namespace
}  // namespace pellow::test
