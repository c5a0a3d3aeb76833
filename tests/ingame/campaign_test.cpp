#include <gtest/gtest.h>
#include "support/game.h"
namespace pellow::test {
TEST(Campaign, Smoke) {
  Game game;
  for (int i = 0; i < 10; ++i) {
    game.WinStage();
    game.FinishResult({.takesSpecial = true});
  }
}
}  // namespace pellow::test
