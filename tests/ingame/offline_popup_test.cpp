/*
 * Takes the device offline during play and checks that the notice opens, that it is open again a
 * second after Yes while the network is still gone, and that it closes unpressed once the network
 * is back.
 */
#include <gmock/gmock.h>

#include "foundation/popup_manager.h"
#include "support/game.h"

namespace pellow::test {
namespace {

TEST(OfflinePopup, ComesBackUntilTheNetworkDoes) {
  Game game({.stage = 4, .scene = "InGame", .parameters = {{"show_offline_popup", 1}}});
  const auto openPopups = [] { return QXPopupManager::I()->PopupCount(); };
  game.StepSeconds(1);
  game.clients.device.IsOffline = true;
  game.StepSeconds(41);
  EXPECT_EQ(openPopups(), 1);
  EXPECT_EQ(game.TextOf("Message"), "Network is unstable...");

  game.Press("Yes");
  game.StepSeconds(1);
  EXPECT_EQ(openPopups(), 1);

  game.clients.device.IsOffline = false;
  game.StepSeconds(21);
  EXPECT_EQ(openPopups(), 0);
}

}  // namespace
}  // namespace pellow::test
