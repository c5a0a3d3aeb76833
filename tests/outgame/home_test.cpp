/*
 * Works the home screen, the settings and the consent and terms popups by pressing buttons by
 * name, then checks the texts, sounds, links, popups and scenes that follow. PressAndSettle()
 * suits a chain of presses, while tests about double clicks press or tap directly, because the
 * short time between the two is what they are about. The consent test launches one installation
 * twice, since the withdrawal has to outlast the first launch.
 */
#include <gmock/gmock.h>

#include "engine/core/scenes.h"
#include "foundation/popup_manager.h"
#include "outgame/consent_popups.h"
#include "services/player_service.h"
#include "support/game.h"

namespace pellow::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Not;
using testing::StartsWith;

void PressAndSettle(Game& game, std::string_view name) {
  // Waits for a button that is still coming in. The 0.6 seconds after the press give its result
  // time to appear before the next name is looked up.
  game.StepUntil([&] { return game.CanPress(name); });
  game.Press(name);
  game.StepSeconds(0.6f);
}

TEST(Home, ShowsTheLevelAndLeadsToTheNormalStage) {
  // The profile starts on a special level, so the last check shows that Play turns this off.
  Game game({.stage = 4,
             .edit = [](DBModel& db) { db.Player.PlayerInfo.Value()->IsSpecialLevel = true; }});
  game.StepSeconds(2);
  EXPECT_EQ(game.TextOf("Play"), "Level 4");
  EXPECT_FALSE(game.IsVisible("Skins"));
  EXPECT_EQ(game.Host().Audio().TakePlayed().size(), 1u) << "the logo's sound";

  PressAndSettle(game, "Play");
  EXPECT_EQ(Scenes::ActiveName(), "InGame");
  EXPECT_FALSE(PlayerService::I()->IsSpecialLevel());
}

TEST(Home, ADoubleClickOnPlaySpendsNoBoosterInTheStageBelowIt) {
  Game game({.stage = 5});
  game.StepSeconds(2);
  const int stock = game.AddBolts();
  // This point lies on Play and, once the stage is open, on AddBolt too, so that the second tap of
  // a double click would land on the booster.
  const Vec2 aboveAddBolt = game.CenterOf("Play") + Vec2(70, -46);
  game.TapAt(aboveAddBolt);
  game.StepSeconds(0.15f);
  // Stops the test if the layout has moved, since the second tap would then miss the booster and
  // prove nothing.
  ASSERT_TRUE(game.Find("AddBolt").Get<RectTransform>().ContainsScreenPoint(aboveAddBolt));
  game.Host().Audio().TakePlayed();
  game.TapAt(aboveAddBolt);
  EXPECT_THAT(game.Host().Audio().TakePlayed(), Not(Contains("common_button")));
  EXPECT_EQ(game.AddBolts(), stock);
}

TEST(Settings, EveryButtonClicksOnceWhileTheSoundIsOn) {
  Game game({.stage = 5});
  game.StepSeconds(2);
  game.Host().Audio().TakePlayed();
  // The first press of "Sound" turns the sound off before its click could play, so it and
  // "Vibration" are silent. The second turns it on again and is heard.
  const std::pair<const char*, int> presses[] = {{"Settings", 1},  {"Terms", 1}, {"Sound", 0},
                                                 {"Vibration", 0}, {"Sound", 1}, {"Close", 1},
                                                 {"Skins", 1}};
  for (const auto& [name, clicks] : presses) {
    PressAndSettle(game, name);
    EXPECT_THAT(game.Host().Audio().TakePlayed(), Contains("common_button").Times(clicks)) << name;
  }
}

TEST(Settings, OpenOnceSwitchOnceAndLeadToThePagesAndTheMail) {
  Game game({.stage = 5});
  game.StepSeconds(2);
  game.Press("Settings");
  // The second tap falls on the same spot straight away and must not open a second popup.
  game.TapAt(game.CenterOf("Settings"));
  game.StepSeconds(1);
  EXPECT_EQ(QXPopupManager::I()->PopupCount(), 1);
  EXPECT_FALSE(game.IsVisible("DataSetting"));

  game.Press("Sound");
  // Pressed again at once, the switch does not turn back; the sound stays off.
  game.Press("Sound");
  EXPECT_FALSE(PlayerService::I()->Sound());
  EXPECT_TRUE(game.IsVisible("Sound/Off"));
  EXPECT_FALSE(game.IsVisible("Vibration/Off"));

  // Four presses open three addresses, as the repeated "Terms" counts once.
  for (const char* link : {"Terms", "Terms", "Privacy", "Contact"}) game.Press(link);
  EXPECT_THAT(game.Host().OpenedUrls,
              ElementsAre(EndsWith("/vto/terms.html"), EndsWith("/vto/privacy.html"),
                          StartsWith("mailto:")));
  game.Press("Close");
  EXPECT_EQ(QXPopupManager::I()->PopupCount(), 0);
}

TEST(DataConsent, OnceWithdrawnItIsAskedForAtTheNextStart) {
  const Installation installation;
  const GameOptions paris{.stage = 5, .timeZone = "Europe/Paris"};
  installation.Launch(paris, [](Game& game) {
    // "Delete" is pressed both before and after "Share", yet just one mail is opened.
    for (const char* name : {"Settings", "DataSetting", "Partner", "Delete", "Share", "Delete"}) {
      PressAndSettle(game, name);
    }
    EXPECT_THAT(game.Host().OpenedUrls, ElementsAre(StartsWith("https://"), StartsWith("mailto:")));
    EXPECT_FALSE(game.IsVisible("Yes"));
  });

  installation.Launch(paris, [](Game& game) {
    // Even after 5 seconds the start has not gone on by itself; it takes "Share" and then "Yes".
    game.StepSeconds(5);
    EXPECT_EQ(Scenes::ActiveName(), "Loading");
    PressAndSettle(game, "Share");
    PressAndSettle(game, "Yes");
    EXPECT_EQ(Scenes::ActiveName(), "Home");
  });
}

TEST(Terms, CannotBeAcceptedWithoutTheSwitch) {
  Game game({.scene = kEmptyScene});
  const auto popup =
      QXPopupManager::I()->Create<ConfirmationOfTermsPopup>(Popup::ConfirmationOfTermsPopup);
  game.StepSeconds(1);
  PressAndSettle(game, "Yes");
  // The reference turns false when the popup is destroyed, so this says that "Yes" alone did not
  // close it.
  EXPECT_TRUE(popup);
  PressAndSettle(game, "Agree");
  PressAndSettle(game, "Yes");
  EXPECT_FALSE(popup);
}

}  // namespace
}  // namespace pellow::test
