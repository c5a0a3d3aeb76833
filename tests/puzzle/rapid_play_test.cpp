// A player who taps and presses at random, faster than anything can animate. Whenever they pause,
// the screen has to catch up with the model, and input has to be open.
#include <gmock/gmock.h>

#include <random>

#include "foundation/popup_manager.h"
#include "puzzle/presenter/sort_puzzle_presenter.h"
#include "support/game.h"

namespace pellow::test {
namespace {

constexpr int kBursts = 40;

// The board strings hold one bolt per field, bottom nut first, so "229|" ends in a 9 on top and
// "||" leaves an empty bolt.
struct Table {
  const char* name;
  GameOptions options;
};

// GoogleTest finds this by argument type, and PrintToStringParamName turns its output into the
// test's name. Names must therefore be unique and purely alphanumeric.
void PrintTo(const Table& table, std::ostream* out) { *out << table.name; }

// The lone 9 keeps each board from ever being won.
const Table kTables[] = {
    {"Plain", {.board = "1122|2111|229||"}},
    {"Hidden", {.board = "1122|2111|229||", .hidden = true}},
    {"Invisible", {.board = "1122|2111|229||", .invisible = true}},
    {"Plates", {.board = "1-122|2111|22-33|339||"}},
    {"Special", {.board = "111222|221119|2||", .capacity = 6, .special = true}},
    {"OtherStyles", {.board = "1-122|2111|229||", .invisible = true, .environment = "testA"}},
    {"SlowFlights",
     {.board = "1122|2111|229||",
      .parameters = {{"move_piece_speed_type", 0}, {"move_piece_speed", 6}}}},
    {"WithQuestions",
     {.board = "1122|2111|229||",
      .parameters = {{"is_show_clear_count_reset_confirm_popup", 1},
                     {"enable_consecutive_clear", 1}}}},
};

/// The board as Game::SettledBoard() should read it.
std::string Spell(const SortPuzzleModel& model) {
  std::string text;
  for (const auto& bolt : model.PieceContainers) {
    // On an invisible stage every nut reads "?" until its bolt is cleared, while a hidden nut
    // reads "?" on any stage.
    const bool isVeiled = model.PuzzleDTO().IsInvisibleStage && !bolt->IsCleared();
    for (const PieceModel* nut : bolt->ContainPieces()) {
      text += isVeiled || nut->IsHidden() ? "?" : std::to_string(nut->TypeId());
      if (nut->PlateGimmickTypeId() == PlateGimmickType::Left) text += "-";
    }
    // A nut in hand has already left its bolt's list, so it is spelled after "^" at its source, by
    // its real type even on an invisible stage: "21|1^2|3333".
    if (model.IsPicking && model.FromContainer == bolt.get()) {
      text += "^" + std::to_string(model.PickingPiece->TypeId());
    }
    text += "|";
  }
  // Drops the bar after the last bolt. There must be at least one bolt, or the text would be empty
  // here.
  text.pop_back();
  return text;
}

// Performs one act and then maybe lets time pass. Everything is drawn from the one seeded
// generator, so adding, removing or reordering a draw changes the whole run after it.
void ActAtRandom(Game& game, std::mt19937& random) {
  const auto pressIfThere = [&](const char* name) {
    // A button that is absent or cannot be pressed turns the act into nothing instead of failing
    // the test.
    if (World::Root().FindChild(name) && game.CanPress(name)) game.Press(name);
  };
  const unsigned roll = random() % 100;
  if (QXPopupManager::I()->PopupCount() > 0) {
    pressIfThere(roll < 70 ? "Yes" : "No");
  } else if (roll < 80) {
    // The count is read afresh for each tap, because "AddBolt" can lengthen the list during play.
    game.TapBolts({static_cast<int>(random() % game.Puzzle().Model()->PieceContainers.size())});
  } else {
    // Rolls 80 to 94 undo, 95 to 98 reset and 99 adds a bolt.
    pressIfThere(roll < 95 ? "Undo" : roll < 99 ? "Reset" : "AddBolt");
  }
  game.Step(random() % 3 == 0 ? random() % 16 : 0);
}

class RapidPlay : public testing::TestWithParam<Table> {};

TEST_P(RapidPlay, AlwaysSettlesWithTheScreenAndTheModelAgreeing) {
  GameOptions options = GetParam().options;
  options.undos = options.addBolts = 999;
  // Insert leaves keys that exist alone, so WithQuestions keeps its two 1s while the other tables
  // get 0.
  options.parameters.insert(
      {{"is_show_clear_count_reset_confirm_popup", 0}, {"enable_consecutive_clear", 0}});
  Game game(options);
  // Taken once and read after every burst, so resets and added bolts must keep the same model
  // object.
  const SortPuzzleModel& model = *game.Puzzle().Model();
  const size_t nutCount = model.Pieces.size();

  std::mt19937 random(1);
  for (int burst = 0; burst < kBursts; ++burst) {
    SCOPED_TRACE(burst);
    for (int acts = 1 + random() % 40; acts > 0; --acts) ActAtRandom(game, random);
    while (QXPopupManager::I()->PopupCount() > 0) ActAtRandom(game, random);

    const std::string shown = game.SettledBoard();
    ASSERT_EQ(shown, Spell(model));
    ASSERT_TRUE(game.Puzzle().CanInput());
    // The nut in hand is missing from the fetched pieces and is added back as 1: with 11 nuts, 10
    // + 1 while picking. A lost or doubled nut breaks the sum.
    ASSERT_EQ(model.FetchAllActivatingPieces().size() + model.IsPicking, nutCount);
    for (const auto& bolt : model.PieceContainers) {
      ASSERT_LE(bolt->Count(), bolt->MaxPieceCount());
      ASSERT_EQ(game.IsCapped(bolt->ContainerIndex()), bolt->IsCleared()) << shown;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, RapidPlay, testing::ValuesIn(kTables),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace pellow::test
