// Random input on every screen meets no error, and no dead end: after each bout a sensible player
// finds the way back into a stage, and wins it.
#include "game/monkey.h"

#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "foundation/popup_manager.h"
#include "puzzle/presenter/sort_puzzle_presenter.h"

namespace pellow::test {
namespace {

constexpr int kBouts = 10, kActsInABout = 120;

bool IsAtTheBoard(Game& game) {
  const auto* puzzle = World::FindFirst<SortPuzzlePresenter>();
  return puzzle && puzzle->CanInput() && QXPopupManager::I()->PopupCount() == 0 &&
         !game.IsVisible("CloseAd") && !game.IsVisible("Close");
}

/// Presses the first of `buttons` that there is, twice a second, until a board takes input.
void FindTheBoard(Game& game, const std::vector<std::string>& buttons) {
  for (int looks = 0; game.StepSeconds(0.5f), !IsAtTheBoard(game); ++looks) {
    if (looks == 120) throw std::runtime_error("a dead end in " + Scenes::ActiveName());
    const auto way = std::ranges::find_if(buttons, std::bind_front(&Game::CanPress, &game));
    if (way != buttons.end()) game.Press(*way);
  }
}

void GetBackToABoard(Game& game) {
  game.clients.device.IsOffline = false;
  Clock::SetTimeScale(1);  // The developer's arrow keys change it.
  FindTheBoard(
      game, {"CloseAd", "Close", "No", "NoThanks", "Take", "Next", "Yes", "Share", "Play", "Back"});
}

/// Leaves the last nut of a win in the air, except in a stage that has no buttons.
void StartOverAndWin(Game& game) {
  game.SettledBoard();  // Throws for a nut that has gone astray.
  if (!IsAtTheBoard(game)) return;

  if (!game.CanPress("Reset")) {
    // The two tutorials cannot be lost, and are small enough to be won by chance.
    const int bolts = std::ssize(game.Puzzle().Model()->PieceContainers);
    for (int tap = 0; tap < 2000 && !game.IsCleared(); ++tap)
      game.TapBolts({Random::Range(0, bolts)});
    return game.StepUntil([&] { return game.IsCleared(); });
  }
  const bool hasMoved = game.Puzzle().Model()->CacheOrderCount() > 0;
  game.Press(hasMoved ? "Reset" : game.CanPress("Home") ? "Home" : "Back");
  FindTheBoard(game, {"Yes", "Play"});
  game.MakeWinningMoves();
}

struct Outing {
  const char* name;
  GameOptions options;
};

void PrintTo(const Outing& outing, std::ostream* out) { *out << outing.name; }

class RandomInput : public testing::TestWithParam<Outing> {};

// --gtest_random_seed tries other input.
TEST_P(RandomInput, MeetsNoErrorAndNoDeadEnd) {
  GameOptions options = GetParam().options;
  options.seed = GTEST_FLAG_GET(random_seed) * 1000 + options.stage;
  Game game(options);
  Monkey monkey(game, options.seed);

  for (int bout = 0; bout < kBouts; ++bout) {
    SCOPED_TRACE(Format("bout {0}", bout));
    for (int act = 0; act < kActsInABout; ++act) monkey.Act();
    GetBackToABoard(game);
    StartOverAndWin(game);
    // Every other bout begins before the winning nut has landed.
    if (bout % 2 == 1) game.StepUntil([&] { return game.IsCleared(); });
    ASSERT_THAT(game.TakeErrors(), testing::IsEmpty());
  }
  EXPECT_GT(monkey.Pressed().size(), 10u);
}

void RefuseSharing(DBModel& db) { db.Player.PlayerInfo.Value()->IsShareMyData = false; }

const Outing kOutings[] = {
    {"NewPlayer", {}},
    {"OfferAndGift", {.stage = 6}},
    {"HiddenAndPlates", {.stage = 15}},
    {"Invisible", {.stage = 24, .screen = {800, 600}}},
    {"PastTheEnd", {.stage = 298}},
    {"NewPlayerUnderTestA", {.environment = "testA"}},
    {"UnderTestA", {.stage = 18, .environment = "testA"}},
    {"DataProtectionZone", {.stage = 9, .edit = RefuseSharing, .timeZone = "Europe/Berlin"}},
    {"WithTheDeveloperTools", {.stage = 12, .developerTools = true}},
};

INSTANTIATE_TEST_SUITE_P(From, RandomInput, testing::ValuesIn(kOutings),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pellow::test
