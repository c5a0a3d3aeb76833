/*
 * Plays the skin screen through its named buttons, then reads back the selection, the ticks, the
 * events and the skin that a nut wears in play. Go makes the presses and lets a second pass after
 * each one, so that the checks see their effect. Tests that need a restart launch twice from one
 * Installation, which carries the saved state over; the others open a single Game on the screen.
 * Cells count from 1 on the page shown, so one cell name stands for another skin after paging.
 */
#include <gmock/gmock.h>

#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "puzzle/view/piece_skin_view.h"
#include "services/player_service.h"
#include "services/rows.h"
#include "services/skin_service.h"
#include "support/game.h"

namespace pellow::test {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;

// On the first page of nuts: the default, a gift from stage 7, one from stage 30, one by video.
constexpr int kClassic = 1, kGear = 2, kFlower = 3, kSquare = 4, kWing = 7;

void Go(Game& game, std::initializer_list<const char*> buttons) {
  for (const char* name : buttons) {
    game.StepUntil([&] { return game.CanPress(name); });
    game.Press(name);
    game.StepSeconds(1);
  }
}

int SelectedNut() { return PlayerService::I()->PlayerSkinId(); }
// Takes the first nut found, so a stage must be running. The object's name goes on after the
// skin's own, which is why callers compare its start.
std::string WornNutSkin() { return World::FindFirst<PieceSkinView>()->GetObject().Name(); }

TEST(Skins, OneObtainedByVideoIsWornAndKeptWithTheSettings) {
  const Installation installation;
  installation.Launch({.stage = 5}, [](Game& game) {
    Go(game, {"Skins", "Nuts", "Get", "CloseAd"});
    // The video was closed before its end, so nothing may be given yet; the next Get runs without
    // CloseAd and earns the skin.
    EXPECT_FALSE(SkinService::I()->IsAcquired(kSquare));

    Go(game, {"Get"});
    game.StepUntil([] { return SelectedNut() == kSquare; });
    EXPECT_TRUE(game.IsVisible("Cell4/Tick"));
    EXPECT_FALSE(game.IsVisible("Get"));

    Go(game, {"Back", "Play"});
    EXPECT_THAT(WornNutSkin(), StartsWith("Square_"));
    EXPECT_THAT(game.Events(), IsSupersetOf({"ClaimSkin:SkinList:0004", "ClaimAnySkin:0004"}));
    EXPECT_EQ(std::ranges::count(game.Events(), "SelectSkin:0004"), 1);
    Go(game, {"Home", "Settings", "Sound"});
  });

  installation.Launch({}, [](Game& game) {
    Go(game, {"Skins", "Nuts"});
    EXPECT_TRUE(game.IsVisible("Cell4/Tick"));
    // The Sound press that ended the first launch switched sound off, so silence here shows that
    // the setting was kept along with the skin.
    EXPECT_TRUE(game.Host().Audio().TakePlayed().empty());
  });
}

TEST(Skins, TheTickStaysOnTheChosenSkinAndALockedOneCannotBeChosen) {
  Game game({.stage = 10, .scene = "Skin"});
  Go(game, {"Nuts", "Cell2", "Cell3", "Bolts", "Nuts"});
  EXPECT_EQ(SelectedNut(), kGear);
  EXPECT_TRUE(game.IsVisible("Cell2/Tick"));
  EXPECT_FALSE(game.IsVisible("Cell1/Tick"));
  EXPECT_EQ(game.TextOf("Cell3/Locked"), "Level 30");
  // A locked skin shows the silhouette of its own shape; one that may be chosen, its picture.
  const auto thumbnail = [&](const char* cell) {
    return game.Find(std::string(cell) + "/Thumbnail").Get<Image>().GetSprite();
  };
  EXPECT_EQ(thumbnail("Cell3"), SkinService::I()->LoadListSilhouette(kFlower));
  EXPECT_EQ(thumbnail("Cell2"), SkinService::I()->LoadListThumbnail(kGear));

  Go(game, {"Cell1", "Back"});
  EXPECT_EQ(Scenes::ActiveName(), "Home");
  // Gear was chosen and given up again during one visit, so the selection ends where it began and
  // no event is due.
  EXPECT_THAT(game.Events(), Not(Contains(StartsWith("SelectSkin"))));
}

TEST(Skins, PagesFollowADragOrTheWheelAndADragIsNoClick) {
  Game game({.stage = 130, .scene = "Skin"});
  Go(game, {"Nuts"});
  const Vec2 from = game.CenterOf("Cell3");
  game.Drag(from, from - Vec2(300, 0));
  game.StepSeconds(1);
  EXPECT_EQ(SelectedNut(), kClassic);

  Go(game, {"Cell1"});
  // Six cells make a page, so Cell1 on the second page is skin 7.
  EXPECT_EQ(SelectedNut(), kWing);
  Go(game, {"Themes", "Nuts"});
  EXPECT_TRUE(game.IsVisible("Cell1/Tick")) << "the tab opens at the page of its skin";
  EXPECT_FALSE(game.IsVisible("NextPage"));

  game.Wheel(from, 1);
  game.StepSeconds(1);
  Go(game, {"Cell2"});
  EXPECT_EQ(SelectedNut(), kGear);
}

TEST(Skins, TheThemeTabShowsEveryThemeOnItsOnePage) {
  constexpr int kThemes = 11;
  Game game({.stage = 300, .scene = "Skin", .edit = [](DBModel& db) {
               const SkinDTO theme = *FindRow(db.Game.Skin, &SkinDTO::SkinType, 2);
               for (int more = 0; more < kThemes - 6; ++more) {
                 SkinDTO& copy = AppendRow(db.Game.Skin);
                 copy = theme;
                 // Set after the whole-row copy, which would overwrite it. The new row is already
                 // counted, so a table of n rows gives n + 1, unused while the ids run from 1
                 // without gaps.
                 copy.Id = static_cast<int>(db.Game.Skin.Values().size());
                 copy.SkinId = 9000 + more;
               }
             }});
  Go(game, {"Nuts"});
  const Vec2 nutCell4 = game.CenterOf("Cell4");
  Go(game, {"Themes"});
  int shown = 0;
  // Looks one cell past the last theme, so that a surplus cell would raise the sum to 12.
  for (int cell = 1; cell <= kThemes + 1; ++cell) {
    shown += game.IsVisible("Cell" + std::to_string(cell));
  }
  EXPECT_EQ(shown, kThemes);
  EXPECT_FALSE(game.IsVisible("NextPage"));

  // The nut tab's pages may be the objects that held the themes; they keep the full size.
  Go(game, {"Nuts"});
  EXPECT_EQ(game.Find("Cell1").LocalScale().x, 1);
  EXPECT_EQ(game.CenterOf("Cell4"), nutCell4);
  EXPECT_FALSE(game.IsVisible("Cell7"));
}

TEST(Skins, ASelectionThatTheMasterDataHasLostFallsBackToTheDefault) {
  const Installation installation;
  installation.Launch({.stage = 24, .scene = "Skin"}, [](Game& game) {
    // The first Cell2 is pressed before any tab, on the one that the screen opens with, so all
    // three tabs leave their default.
    Go(game, {"Cell2", "Bolts", "Cell2", "Nuts", "Cell2"});
  });

  const auto keepOnlyDefaults = [](DBModel& db) {
    for (const auto& skin : db.Game.Skin.Values()) skin->IsVisible = skin->SortOrder == 1;
  };
  installation.Launch({.scene = "Skin", .edit = keepOnlyDefaults}, [](Game& game) {
    for (const char* tab : {"Nuts", "Bolts", "Themes"}) {
      Go(game, {tab});
      EXPECT_TRUE(game.IsVisible("Cell1/Tick")) << tab;
    }
    Go(game, {"Back", "Play"});
    EXPECT_THAT(WornNutSkin(), StartsWith("Classic_"));
    game.WinStage();
  });
}

}  // namespace
}  // namespace pellow::test
