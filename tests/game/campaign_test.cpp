// A player wins every shipped stage through pointer events, and goes on past the ends of the lists.
#include <gmock/gmock.h>

#include "engine/core/format.h"
#include "publisher/master_tables.h"
#include "puzzle/presenter/sort_puzzle_presenter.h"
#include "services/parameter_service.h"
#include "services/player_service.h"
#include "support/game.h"

namespace pellow::test {
namespace {

constexpr int kNormalShares = 16, kSpecialShares = 4;
constexpr int kPastTheEnd = 8;

/// The first stage of one of so many equal shares of a list, and the first of the next.
std::pair<int, int> Share(const char* list, int share, int shares) {
  const int count = std::ssize(tools::MasterTables(PELLOW_MASTER_DIR)[list].rows) + kPastTheEnd;
  return {1 + share * count / shares, 1 + (share + 1) * count / shares};
}

void Win(Game& game, StageType type, int number) {
  game.WaitForInput();
  const PuzzleDTO& stage = game.Puzzle().Model()->PuzzleDTO();
  ASSERT_EQ(stage.StageType, type);
  ASSERT_EQ(stage.CurrentOrder, number);
  ASSERT_NO_THROW(game.WinStage());
}

/// Every offer is turned down, or every one taken.
void WinNormalStages(Game& game, int first, int end, bool takesOffers) {
  for (int number = first; number < end; ++number) {
    SCOPED_TRACE(Format("stage {0}", number));
    ASSERT_NO_FATAL_FAILURE(Win(game, StageType::Normal, number));
    const int special = PlayerService::I()->PlayerCurrentSpecialStageOrder();
    game.FinishResult({.takesSpecial = takesOffers, .watchesVideo = takesOffers});
    if (!PlayerService::I()->IsSpecialLevel()) continue;
    ASSERT_NO_FATAL_FAILURE(Win(game, StageType::Special, special));
    game.FinishResult();
  }
  EXPECT_EQ(PlayerService::I()->CurrentStageNum(), end);
}

class NormalStages : public testing::TestWithParam<int> {};

TEST_P(NormalStages, AreWon) {
  const auto [first, end] = Share("stage_order", GetParam(), kNormalShares);
  Game game({.stage = first, .scene = "InGame"});
  WinNormalStages(game, first, end, /*takesOffers=*/first == 1);
}

INSTANTIATE_TEST_SUITE_P(Share, NormalStages, testing::Range(0, kNormalShares));

class SpecialStages : public testing::TestWithParam<int> {};

TEST_P(SpecialStages, AreWon) {
  const auto [first, end] = Share("stage_special_order", GetParam(), kSpecialShares);
  Game game({.stage = 100, .scene = "InGame", .edit = [first = first](DBModel& db) {
               db.Player.PlayerInfo.Value()->PlayerCurrentSpecialStageOrder = first;
               db.Player.PlayerInfo.Value()->IsSpecialLevel = true;
             }});
  for (int number = first; number < end; ++number) {
    SCOPED_TRACE(Format("special stage {0}", number));
    ASSERT_NO_FATAL_FAILURE(Win(game, StageType::Special, number));
    PlayerService::I()->SetSpecialLevelFlag(true);  // Spares the normal stages between two offers.
    game.FinishResult();
  }
}

INSTANTIATE_TEST_SUITE_P(Share, SpecialStages, testing::Range(0, kSpecialShares));

TEST(FirstThirtyStages, AreWonUnderTestA) {
  Game game({.environment = "testA"});
  ASSERT_TRUE(ParameterService::I()->GetBool("use_under_ui"));
  WinNormalStages(game, 1, 31, /*takesOffers=*/true);
}

}  // namespace
}  // namespace pellow::test
