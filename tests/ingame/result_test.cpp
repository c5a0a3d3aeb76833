// The result popup: its parts, its gifts, and the advertising moments around it.
#include <gmock/gmock.h>

#include "database/sqlite_helper.h"
#include "engine/core/clock.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "foundation/popup_manager.h"
#include "services/consecutive_clear_service.h"
#include "services/daily_mission_service.h"
#include "services/player_service.h"
#include "services/rows.h"
#include "services/skin_service.h"
#include "support/game.h"

namespace pellow::test {
namespace {

using namespace testing;

constexpr char kBoard[] = "111|1|";
// The win of stage 20 offers skin 202, which has to be claimed by watching a video.
constexpr int kVideoGiftStage = 20, kVideoGift = 202;

// Stops with the popup still open. The button to wait for depends on the stage: "Claim" where a
// gift is offered, "Next" where none is.
void WinUntil(Game& game, const char* button) {
  game.WinStage();
  game.StepUntil([&] { return game.CanPress(button); });
}

// Given as `edit` to games that start beyond the first mission stage. Without it the panel stays
// hidden there, as the test at stage 24 without missions shows.
void StartMissions(DBModel& /*db*/) { DailyMissionService::I()->SetEnable(true); }

TEST(Result, OffersNextWithinFourSecondsWithEveryPartShown) {
  Game game({.board = kBoard, .stage = 24, .edit = StartMissions});
  game.WinStage();
  const double clearedAt = Clock::Time();
  game.StepUntil([&] { return game.CanPress("Next"); });
  // The time goes into the test report even when the limit holds, so a popup that grows slower can
  // be noticed before it fails.
  RecordProperty("seconds", std::to_string(Clock::Time() - clearedAt));
  EXPECT_LT(Clock::Time() - clearedAt, 4);

  EXPECT_TRUE(game.IsVisible("MissionPanel"));
  // Gifts and missions follow here, so the battery has made way for them. At stage 4, where
  // nothing follows, it stays.
  EXPECT_FALSE(game.IsVisible("WinStreak/Battery"));
  Object& gift = game.Find("Gifts").Child(0);
  EXPECT_THAT(gift.FindAllBelow<Text>(),
              ElementsAre(Property(&Text::PlainText, "New skin at level 30"),
                          Property(&Text::PlainText, "24 / 30")));
  // 24 / 30 is 0.8, but the bar stands slightly above it. The comparison allows four units in the
  // last place, so a plain 0.8 would fail.
  EXPECT_FLOAT_EQ(gift.FindChild("Fill")->Get<Image>().FillAmount(), 0.8001f);
}

TEST(Result, KeepsTheBatteryWhenNothingFollowsIt) {
  Game game({.board = kBoard, .stage = 4});
  WinUntil(game, "Next");
  EXPECT_TRUE(game.IsVisible("WinStreak/Battery"));
  EXPECT_EQ(game.TextOf("WinStreak/Count"), "1");
  EXPECT_FALSE(game.IsVisible("Gifts"));
}

TEST(Result, ShowsNoEmptyMissionPanelAfterAJumpPastTheirFirstStage) {
  Game game({.board = kBoard, .stage = 24});
  WinUntil(game, "Next");
  EXPECT_FALSE(game.IsVisible("MissionPanel"));
}

/// The counts of the mission keys as the file holds them, read afresh.
std::map<std::string, int64_t> StoredMissionCounts() {
  // The map sorts by key, so expectations on it list the keys alphabetically whatever the order of
  // the rows.
  std::map<std::string, int64_t> counts;
  for (const DataRow& row : SQLiteHelper::I()->GetAllData("player_mission_key").Rows) {
    counts[std::get<std::string>(row["mission_key"])] = std::get<int64_t>(row["total_count"]);
  }
  return counts;
}

// Read from the file and not from `PlayerService`, so it shows what has been saved and not merely
// what is in memory.
int64_t StoredStage() {
  return std::get<int64_t>(SQLiteHelper::I()->GetAllData("player_info")[0]["current_stage_num"]);
}

// Stage 7 completes the first gift, skin 2.
const GameOptions kGiftAndMissions{.board = kBoard,
                                   .stage = 7,
                                   .parameters = {{"mission_daily_start_stage_index", 1}},
                                   .edit = StartMissions};

TEST(Clear, IsStoredWholeBeforeAnyOfItIsShown) {
  Game game(kGiftAndMissions);
  game.WinStage();
  // No popup is open yet, so all that the file holds below was saved before the result could be
  // shown.
  EXPECT_EQ(QXPopupManager::I()->PopupCount(), 0);
  EXPECT_EQ(StoredStage(), 8);
  EXPECT_THAT(StoredMissionCounts(),
              ElementsAre(Pair("clear_container", 1), Pair("clear_stage", 1), Pair("piece_1", 1)));
  const auto unlocked = SQLiteHelper::I()->GetAllData("player_skin").Rows;
  // The wanted id has to be an `int64_t`, the type in which the file's whole numbers come back.
  EXPECT_THAT(unlocked, Contains(ResultOf([](const DataRow& row) { return row["skin_id"]; },
                                          DataValue(int64_t{2}))));
}

TEST(Clear, ThatIsCutOffRightAfterItKeepsAllItEarnedOnce) {
  // The launches share one installation, so each finds the file as the one before left it. The
  // first ends straight after the win, with no step for the result popup.
  const Installation home;
  home.Launch(kGiftAndMissions, [](Game& game) { game.WinStage(); });
  // The empty scene starts no stage, so these values come from the file and not from further play.
  home.Launch({.scene = kEmptyScene}, [](Game&) {
    EXPECT_EQ(PlayerService::I()->CurrentStageNum(), 8);
    EXPECT_EQ(ConsecutiveClearService::I()->ConsecutiveClearCount(), 1);
    EXPECT_TRUE(SkinService::I()->IsUnlocked(2));
    EXPECT_THAT(StoredMissionCounts(), SizeIs(3));
    // A count of 1 shows that the win was neither lost nor added again at the relaunch.
    EXPECT_THAT(StoredMissionCounts(), Each(Pair(_, 1)));
  });
  home.Launch({.board = kBoard, .stage = 8}, [](Game& game) {
    game.WinStage();
    // The next win takes each count from 1 to 2, so counting goes on from what was stored.
    EXPECT_THAT(StoredMissionCounts(), Each(Pair(_, 2)));
  });
}

// `fromTheTop` is used twice: as the order in which the parts appear, and as their order down the
// screen.
struct Layout {
  glm::ivec2 screen;
  float missionsFrom;
  bool isAlternative;
  std::vector<std::string> fromTheTop;
};

// These texts become the test names, such as "540x960From5". They must be unique and hold only
// letters, digits and underscores, so a further case needs its own pair of screen and start, and a
// start without a fraction.
void PrintTo(const Layout& layout, std::ostream* out) {
  *out << layout.screen.x << 'x' << layout.screen.y << "From" << layout.missionsFrom;
}

class ResultLayout : public TestWithParam<Layout> {};

TEST_P(ResultLayout, StacksItsPartsInTheOrderInWhichTheyPlay) {
  const Layout& layout = GetParam();
  Game game({.board = kBoard,
             .stage = 24,
             .parameters = {{"mission_daily_start_stage_index", layout.missionsFrom},
                            {"is_clear_popup_layout_change", layout.isAlternative}},
             .edit = StartMissions,
             .screen = layout.screen});
  game.WinStage();
  // Waits for each part and checks that the one after it is still hidden, so two parts that appear
  // in the same step fail. The last part has no successor, hence the end one short.
  for (auto part = layout.fromTheTop.begin(); part + 1 != layout.fromTheTop.end(); ++part) {
    game.StepUntil([&] { return game.IsVisible(*part); });
    EXPECT_FALSE(game.IsVisible(part[1])) << "came before " << *part;
  }
  game.StepSeconds(2);

  EXPECT_EQ(game.IsVisible("Praise"), !layout.isAlternative);
  // Heights grow upwards from the bottom of the screen. Each part's top must lie below the bottom
  // of the part before it, and the first one's below the screen's top edge.
  float ceiling = layout.screen.y;
  for (const std::string& part : layout.fromTheTop) {
    const Rect area = game.Find(part).Get<RectTransform>().ScreenRect();
    EXPECT_LT(area.Max().y, ceiling) << part;
    ceiling = area.y;
  }
  // The ceiling is now the bottom of the last part, so "Next" ends above the lower edge of the
  // screen.
  EXPECT_GT(ceiling, 0);
}

INSTANTIATE_TEST_SUITE_P(
    , ResultLayout,
    Values(Layout{{540, 960}, 5, false, {"Praise", "Gifts", "MissionPanel", "Next"}},
           Layout{{540, 1200}, 0, false, {"Praise", "Gifts", "MissionPanel", "Next"}},
           Layout{{768, 1024}, 4, false, {"Praise", "MissionPanel", "Gifts", "Next"}},
           Layout{{540, 960}, 4, true, {"MissionPanel", "Gifts", "Next"}}),
    PrintToStringParamName());

TEST(Result, ADoubleClickOnNextPressesNothingElse) {
  Game game({.board = kBoard, .stage = 6});
  WinUntil(game, "Next");
  game.StepSeconds(1);
  const Vec2 next = game.CenterOf("Next");
  // The first tap opens the offer of a special stage, and the second, a quarter of a second later
  // at the same point, must not answer it. "No" can then still be pressed.
  game.TapAt(next);
  game.StepSeconds(0.25f);
  game.TapAt(next);
  game.StepSeconds(1);
  ASSERT_TRUE(game.CanPress("No")) << "the offer was declined";

  // The guard outlasts the scene, whose footer is just below.
  game.Press("No");
  game.StepSeconds(0.25f);
  EXPECT_EQ(game.TextOf("StageTitle"), "Level\n7");
  EXPECT_EQ(Pointer::ElementAt(next), &game.Find("ClickGuard/Dimmer"));
}

TEST(Gift, StaysOnOfferAfterAFailedVideoAndUnlockedAfterADecline) {
  Game game({.board = kBoard, .stage = kVideoGiftStage});
  WinUntil(game, "Claim");
  EXPECT_FALSE(game.IsVisible("Take"));
  // The video cannot be shown, so "Claim" earns nothing. That "NoThanks" can be pressed afterwards
  // shows that the offer is still open.
  game.clients.mediation.FailsDisplays = true;
  game.Press("Claim");
  game.StepSeconds(5);
  game.Press("NoThanks");
  game.FinishResult();

  // Unlocked and acquired are separate states: the win unlocks the skin, but declining leaves it
  // neither acquired nor worn.
  EXPECT_TRUE(SkinService::I()->IsUnlocked(kVideoGift));
  EXPECT_FALSE(SkinService::I()->IsAcquired(kVideoGift));
  EXPECT_NE(PlayerService::I()->PlayerThemeSkinId(), kVideoGift);
  EXPECT_THAT(game.Events(), IsSupersetOf({"SkipClaimSkin:StageClear:0202", "LevelInter:0020"}));
}

// The win itself unlocks the skin, so hiding the gift bars takes away only the display and the
// offer.
TEST(Gift, IsUnlockedEvenWhereTheBarsAreSwitchedOff) {
  Game game({.board = kBoard, .stage = 7, .parameters = {{"show_skin_buttons_stage", 0}}});
  WinUntil(game, "Next");
  EXPECT_FALSE(game.IsVisible("Gifts"));
  EXPECT_TRUE(SkinService::I()->IsUnlocked(2));
  EXPECT_FALSE(SkinService::I()->IsAcquired(2));
}

TEST(Gift, FaultyRowsAreSkippedAndTwoGiftsCanComeAtOnce) {
  Game game(
      {.board = kBoard, .stage = 5, .edit = [](DBModel& db) {
         const auto& gifts = db.Game.StageClearGiftSkin.Values();
         // Returns a reference into the loaded skin table, so assigning through it moves the stage
         // at which that gift is due.
         const auto stageOf = [&](size_t gift) -> int& {
           return FindRow(db.Game.Skin, &SkinDTO::SkinId, gifts[gift]->SkinId)->AcquisitionStage;
         };
         // Gift 0 now names skin 999 and gift 1 has a stage of 0, while gifts 2, 3 and 4 all fall
         // due at stage 5, the one that is won.
         gifts[0]->SkinId = 999;
         stageOf(1) = 0;
         stageOf(2) = stageOf(3) = stageOf(4) = 5;
       }});
  game.WinStage();
  game.FinishResult({.watchesVideo = true});
  EXPECT_THAT(game.Events(), IsSupersetOf({"ClaimAnySkin:0202", "ClaimAnySkin:0003"}));
  EXPECT_FALSE(SkinService::I()->IsUnlocked(103));
}

// `beforeNext` is how often the advert moment has been reported while the gift is still on offer,
// and `inAll` how often once the popup and any offer after it are left.
struct Moment {
  const char* name;
  float timing;
  bool watchesVideo, offersSpecial;
  int beforeNext, inAll;
};

void PrintTo(const Moment& moment, std::ostream* out) { *out << moment.name; }

class AdvertMoment : public TestWithParam<Moment> {};

TEST_P(AdvertMoment, IsReportedWhenItsTimingSaysSo) {
  const Moment& moment = GetParam();
  Game game({.board = kBoard,
             .stage = kVideoGiftStage,
             .parameters = {{"interstitial_timing_on_clear", moment.timing}},
             .edit = [&](DBModel& db) {
               // The offer of a special stage is switched on the row of the stage being won, so
               // the case decides whether one follows the popup.
               FindRow(db.Game.StageOrder, &StageOrderDTO::StageId, kVideoGiftStage)
                   ->IsAskSpecialStageOnClear = moment.offersSpecial;
             }});
  WinUntil(game, "Claim");
  EXPECT_THAT(game.Events(), Contains("LevelInter:0020").Times(moment.beforeNext));
  game.FinishResult({.watchesVideo = moment.watchesVideo});
  EXPECT_THAT(game.Events(), Contains("LevelInter:0020").Times(moment.inAll));
}

// Timing 1 reports as soon as the popup shows, before any video. Timing 3 reports on leaving and
// is skipped after a video, unless the offer of a special stage comes in between. After a video,
// timing 2 reports nothing, and the unknown value 9 never does.
INSTANTIATE_TEST_SUITE_P(, AdvertMoment,
                         Values(Moment{"OnDisplay", 1, true, false, 1, 1},
                                Moment{"OnCloseAfterAVideo", 2, true, true, 0, 0},
                                Moment{"OnLeaving", 3, false, false, 0, 1},
                                Moment{"OnLeavingAfterAVideo", 3, true, false, 0, 0},
                                Moment{"OnLeavingAfterAVideoAndAnOffer", 3, true, true, 0, 1},
                                Moment{"Undefined", 9, false, false, 0, 0}),
                         PrintToStringParamName());

TEST(AdvertMoments, ComeAtIntervalsPastTheLastStage) {
  Game game({.stage = 400, .scene = "InGame"});
  for (int stage = 0; stage < 2; ++stage) {
    game.WinStage();
    game.FinishResult();
  }
  // The wins of stages 400 and 401 make one report between them, and its number shows that it
  // belongs to the second.
  EXPECT_THAT(game.Events(), Contains(StartsWith("LevelInter")).Times(1));
  EXPECT_THAT(game.Events(), Contains("LevelInter:0401"));
}

}  // namespace
}  // namespace pellow::test
