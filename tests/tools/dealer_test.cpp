/*
 * Deals stages from plans and compares the printed tables, then tries boards that must be refused,
 * and measures how often careless play gets stuck.
 */
#include "dealer/dealer.h"

#include <gmock/gmock.h>

#include "dealer/careless_play.h"
#include "dealer/stage_tables.h"
#include "engine/core/random.h"

namespace pellow::test {
namespace {

using namespace tools;

TEST(Dealer, DealsFromTheSeedAloneAndAsHardAsPlanned) {
  const StagePlan plans[] = {
      {.number = 1, .colors = 4, .effort = 0, .stuckRate = 0},
      {.number = 2, .colors = 4, .effort = 1, .stuckRate = 0.5, .plates = 1},
  };
  const auto deal = [&plans](uint64_t seed, int threads) {
    return DealStages(plans, {.seed = seed, .threads = threads, .candidates = 6});
  };
  const std::vector<Stage> stages = deal(1, 1);
  EXPECT_LT(stages[0].stuckRate, stages[1].stuckRate);
  // The thread count must not affect the result, whereas another seed must.
  EXPECT_EQ(FormatStageTables(deal(1, 2)), FormatStageTables(stages));
  EXPECT_NE(FormatStageTables(deal(2, 1)), FormatStageTables(stages));
}

TEST(Dealer, RefusesABoardThatCannotBeWonOrIsTakenAlready) {
  const StagePlan lost[] = {{.number = 1, .board = "1212|2121"}};
  // Reading 1 as 4 and 2 as 3 turns the first board into the second, with its bolts in another
  // order.
  const StagePlan twins[] = {{.number = 1, .board = "1|111|22|22"},
                             {.number = 2, .board = "33|444|33|4"}};
  EXPECT_THROW(DealStages(lost, {}), std::runtime_error);
  EXPECT_THROW(DealStages(twins, {}), std::runtime_error);
}

TEST(CarelessPlay, GetsStuckOnlyWhereThereAreTraps) {
  engine::Random::Seed(1);
  EXPECT_EQ(CarelessStuckRate(ParseBoard("1122|2211|"), 50), 0);
  // Both bolts are full and there is no empty one, so no move exists.
  EXPECT_EQ(CarelessStuckRate(ParseBoard("1212|2121"), 50), 1);
}

}  // namespace
}  // namespace pellow::test
