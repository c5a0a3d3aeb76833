/*
 * Works through the pages of the developer menu as a developer would, by opening a page, entering
 * a value or choosing an entry, and then looks at the services for the effect. Where stored data
 * matters, the player's tables are read again from the database before the check. Several tests
 * end by winning a stage, to show that the game can still be played after what the menu did to it.
 */
#include <gmock/gmock.h>

#include <climits>

#include "debug/debug_service.h"
#include "engine/ui/text.h"
#include "foundation/popup_manager.h"
#include "puzzle/presenter/sort_puzzle_presenter.h"
#include "services/daily_mission_service.h"
#include "services/mission_key_service.h"
#include "services/player_service.h"
#include "services/skin_service.h"
#include "tester.h"

namespace pellow::test {
namespace {

using namespace std::chrono;
using namespace testing;
namespace DebugService = DebugMenu::DebugService;

constexpr char kPlayerPage[] = "プレイヤー情報";

/// Wins the stage on screen, and goes on to the next.
void PlayOn(Game& game) {
  // Needs a stage that can be won on screen; the result must be finished too, or the next stage
  // does not come up.
  game.WinStage();
  game.FinishResult();
}

TEST(DeveloperPages, JumpToAStage) {
  Tester game;
  game.OpenPage(kPlayerPage);
  EXPECT_EQ(game.TextOf("ステージ/Field"), "30");
  game.Enter("ステージ", "12");
  // Stage 12 is won, so the player stands at 13: the jump moved the player's own progress and not
  // just the board.
  PlayOn(game);
  EXPECT_EQ(PlayerService::I()->CurrentStageNum(), 13);

  game.OpenPage(kPlayerPage);
  game.Enter("スペシャルステージ", "4");
  EXPECT_EQ(game.Puzzle().Model()->PuzzleDTO().StageType, StageType::Special);
  game.OpenPage(kPlayerPage);
  EXPECT_EQ(game.TextOf("スペシャルステージ/Field"), "4");
}

TEST(DeveloperPages, ClearAStageAndJumpAwayFromItsResult) {
  Tester game({.stage = 30, .scene = "InGame"});
  game.OpenPage("インゲーム");
  game.Choose("クリア");
  // The jump below has to start while the result is showing. The stage number is already 31 at
  // this point, so the win counts before the result is closed.
  game.StepUntil([] { return QXPopupManager::I()->PopupCount() > 0; });
  EXPECT_EQ(PlayerService::I()->CurrentStageNum(), 31);

  game.OpenPage(kPlayerPage);
  game.Enter("ステージ", "3");
  PlayOn(game);
}

TEST(DeveloperPages, SurviveAnyStageNumber) {
  Tester game;
  for (const char* entry : {"ステージ", "スペシャルステージ"}) {
    // Zero, both ends of the int range and a number in between, for normal and special stages
    // alike. Each is loaded and then cleared.
    for (const char* number : {"0", "-2147483648", "99999", "2147483647"}) {
      SCOPED_TRACE(std::string(entry) + number);
      game.OpenPage(kPlayerPage);
      game.Enter(entry, number);
      game.WaitForInput();
      game.OpenPage(kPlayerPage);
      game.Choose("ステージクリア");
      game.FinishResult();
    }
  }
  // The last normal stage cleared was INT_MAX: adding one must not wrap round to a negative
  // number, and the special stages played after it must leave the number alone.
  EXPECT_EQ(PlayerService::I()->CurrentStageNum(), INT_MAX);

  game.OpenPage("インゲーム");
  game.Enter("指定数まで出現する通常ステージ情報をログ出力する", "2147483647");
  EXPECT_EQ(game.OpenLists(), 0);
}

TEST(DeveloperPages, GrantChooseAndRemoveSkins) {
  Tester game({.stage = 3});
  const SkinService& skins = *SkinService::I();
  const int all = std::ssize(skins.GetAllSkins());
  const auto choose = [&](const char* entry) {
    game.OpenPage(kPlayerPage);
    game.Choose(entry);
  };
  // Unlocking and acquiring are separate states. Unlocking all skins leaves some not acquired, and
  // unlocking them again after all were acquired must not take that back.
  choose("全スキンを解放");
  EXPECT_EQ(skins.CountUnlockedSkins(), all);
  EXPECT_LT(skins.CountAcquiredSkins(), all);
  choose("全スキンを獲得");
  choose("全スキンを解放");
  EXPECT_EQ(skins.CountAcquiredSkins(), all);

  // 4 is chosen, and 999, which is no skin, must leave 4 in place.
  for (const char* id : {"4", "999"}) {
    game.OpenPage(kPlayerPage);
    game.Enter("スキン", id);
    EXPECT_EQ(PlayerService::I()->PlayerSkinId(), 4);
  }
  PlayOn(game);

  choose("全スキンを削除");
  // Rereads the rows from the database, so the checks below see what was stored and not just what
  // was in memory.
  DBModel::I()->Player.CacheFromDB();
  EXPECT_THAT(skins.GetAllUnlockedSkinIds(), ElementsAre(1));
  EXPECT_EQ(PlayerService::I()->PlayerSkinId(), 1);
  PlayOn(game);
}

TEST(DeveloperPages, ReloadTheMasterData) {
  Tester game({.stage = 3});
  game.OpenPage("マスタ");
  EXPECT_EQ(game.TextOf("マスタ環境:"), "マスタ環境: prd");
  EXPECT_EQ(game.Find("Entries/Content").ChildCount(), 3 + 29);
  // The entry is a switch and turns the update off here. Loading another master further down turns
  // it on again, together with the forced update.
  game.Choose("マスタ毎回更新");
  EXPECT_FALSE(DebugService::IsMasterEveryTimeUpdate());

  game.OpenPage("マスタ");
  game.Choose("TestZマスタを読み込む");
  EXPECT_EQ(Scenes::ActiveName(), "Loading");
  game.WaitForScene("Home");
  EXPECT_EQ(DebugService::MasterEnv(), "testZ");
  EXPECT_TRUE(DebugService::IsForceUpdateMaster() && DebugService::IsMasterEveryTimeUpdate());
  // The environment picked in the menu is held apart from the player's own, which must stay as it
  // was.
  EXPECT_EQ(PlayerService::I()->MasterEnv(), "prd");

  game.StepUntil([&] { return game.CanPress("Play"); });
  game.Press("Play");
  PlayOn(game);
  EXPECT_EQ(PlayerService::I()->CurrentStageNum(), 4);
}

TEST(DeveloperPages, WipeTheDataButNotTheDevelopersFlags) {
  Tester game({.board = "2111|1|", .undos = 77});
  // Set before the wipe so that its survival can be checked: the 60 must still be there
  // afterwards, while the 77 undos fall back to 5.
  DebugService::SetManualDateTime(true, 60);
  game.OpenPage(kPlayerPage);
  game.Choose("データ削除");
  EXPECT_EQ(Scenes::ActiveName(), "Loading");
  game.WaitForScene("InGame");

  EXPECT_EQ(PlayerService::I()->CurrentStageNum(), 1);
  EXPECT_EQ(game.Undos(), 5);
  EXPECT_EQ(SkinService::I()->CountAcquiredSkins(), 3);
  EXPECT_EQ(DebugService::GetManualDiffTime(), 60);
  PlayOn(game);
  DBModel::I()->Player.CacheFromDB();
  EXPECT_EQ(PlayerService::I()->CurrentStageNum(), 2);
}

TEST(DeveloperPages, SetAndGrantBoosters) {
  Tester game;
  // The steps build on one another, and undos and addBolts are the totals expected after each.
  // Undos go from 0 to 3 with the reward and to 4 with the item, unknown ids change nothing, and a
  // count at INT_MAX stays there.
  const struct {
    const char *page, *entry, *number;
    int undos, addBolts;
  } steps[] = {{"ブースター", "一手戻るの数を設定", "-4", 0, 2},
               {"ブースター", "コンテナ追加の数を設定", "2147483647", 0, INT_MAX},
               {"報酬", "reward_id を指定して付与", "1", 3, INT_MAX},
               {"報酬", "reward_id を指定して付与", "999", 3, INT_MAX},
               {"報酬", "item_id を指定して付与", "1", 4, INT_MAX},
               {"報酬", "item_id を指定して付与", "2", 4, INT_MAX},
               {"報酬", "item_id を指定して付与", "999", 4, INT_MAX}};
  for (const auto& [page, entry, number, undos, addBolts] : steps) {
    game.OpenPage(page);
    game.Enter(entry, number);
    EXPECT_EQ(std::pair(game.Undos(), game.AddBolts()), std::pair(undos, addBolts)) << number;
  }
}

TEST(DeveloperPages, CountAnyMissionKeyAndCompleteTheDay) {
  Tester game;
  const std::string odd = "it's\"); DROP TABLE player_info; --";
  game.OpenPage("ミッション");
  // Enter already confirms the entry once, and the press on OK confirms it again, which makes the
  // count of 2. The failure entered next clears the count in a row and leaves the total.
  game.Enter("指定したキーの値を1増やす", odd);
  game.Press("指定したキーの値を1増やす/OK");
  game.Enter("指定したキーで失敗して更新する", odd);
  DBModel::I()->Player.CacheFromDB();
  EXPECT_EQ(MissionKeyService::I()->GetCount(odd), 2);
  EXPECT_EQ(MissionKeyService::I()->GetCount(odd, MissionCountType::Continue), 0);

  game.Choose("デイリーミッション有効化");
  for (const char* entry : {"デイリーミッションを完了する", "デイリーミッションを更新する"}) {
    game.OpenPage("ミッション");
    game.Choose(entry);
  }
  // The list must not be empty, since Each would also match a list with no missions in it.
  EXPECT_THAT(DailyMissionService::I()->GetDailyMissions(),
              AllOf(Not(IsEmpty()), Each(Field(&MissionData::IsClear, true))));
}

TEST(DeveloperPages, StoreAManualTimeThatTheClockIgnores) {
  Tester game;
  // Digit9 is pressed on each call, so the colour comes from a freshly shown entry: green while a
  // manual time is set and white without one.
  const auto clockColor = [&] {
    game.PressKey(KeyCode::Digit9);
    return game.Find("Entries").FindBelow<Text>()->GetColor();
  };
  Clock::SetLocalNow(local_days(2026y / January / 31) + 9h + 5min);
  EXPECT_EQ(clockColor(), kWhite);
  EXPECT_EQ(game.TextOf("Entries"), "設定時刻: 2026/01/31 09:05:00");

  game.Choose("手動設定");
  game.Press("月: 1/Plus");
  game.Press("時: 9/Minus");
  // January 31 plus a month has no day 31 to land on and becomes February 28, which is 28 days on.
  // The hour taken off then gives 28 days less 1 hour.
  EXPECT_EQ(seconds(DebugService::GetManualDiffTime()), days(28) - 1h);
  EXPECT_EQ(game.TextOf("時: 9"), "時: 9");
  game.Press("DebugList/Close");

  EXPECT_EQ(clockColor(), Color::Hex(0x00FF00));
  game.Choose("サーバー時刻と同期");
  EXPECT_EQ(DebugService::GetManualDiffTime(), 0);
  EXPECT_EQ(clockColor(), kWhite);
}

TEST(DeveloperPages, ShowAVideoAndRecordATestCrash) {
  Tester game;
  game.OpenPage("Firebase Crashlytics");
  game.Choose("テストクラッシュを送信する");
  EXPECT_THAT(game.Events("app"), Contains("test_crash"));

  game.OpenPage("広告");
  game.Choose("動画リワード広告を表示する");
  game.StepUntil([&] { return game.IsVisible("CloseAd"); });
}

}  // namespace
}  // namespace pellow::test
