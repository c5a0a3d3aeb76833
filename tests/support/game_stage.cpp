// The part of a Game that plays the stage on screen.
#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "ingame/in_game_model.h"
#include "puzzle/presenter/sort_puzzle_presenter.h"
#include "puzzle/view/piece_container_view.h"
#include "puzzle/view/piece_view.h"
#include "puzzle/view/stage_position_view.h"
#include "search/win_search.h"
#include "services/booster_service.h"
#include "services/finger_tutorial_service.h"
#include "support/game.h"

namespace pellow::test {
namespace {

/// Long enough for a freed plate to go, and for a nut to turn its colour up or down.
constexpr float kAfterglowSeconds = 1.2f;

// The view is looked up anew on each call, so a stage must be on screen; an index past the last
// bolt throws.
PieceContainerView& Bolt(int index) {
  return *World::FindFirst<StagePositionView>()->AllContainers().at(index);
}

std::vector<PieceView*> Nuts() { return World::SceneRoot().FindAllBelow<PieceView>(); }

/// Takes the nut that stands at `place` out of `nuts`, and spells it.
std::string TakeNutAt(std::vector<PieceView*>& nuts, Vec3 place) {
  // The limit is on the squared distance, so a nut counts as standing at the place when it is
  // within 0.01 units of it.
  const auto found = std::ranges::find_if(nuts, [place](const PieceView* nut) {
    return SquaredDistance(nut->GetObject().Position(), place) < 1e-4f;
  });
  if (found == nuts.end()) return "";
  // The reference is to the nut itself and not to the vector's element, so it stays valid after
  // the erase. Taking the nut out keeps it from being matched twice, and leaves in `nuts` those
  // that no place accounts for.
  const PieceView& nut = **found;
  nuts.erase(found);
  const bool showsColor = nut._pieceScaleOrigin->IsActiveInTree();
  return (showsColor ? std::to_string(nut.ColorId()) : "?") + (nut.IsPlateShow() ? "-" : "");
}

// Reads from the bottom up and stops at the first empty place, so a nut above a gap stays in
// `nuts` and SettledBoard() reports it. The nut in hand comes last: colours 1 and 2 on the bolt
// with another 2 held above them read "12^2".
std::string TakeNutsOn(std::vector<PieceView*>& nuts, const PieceContainerView& bolt) {
  std::string text;
  for (int slot = 0; slot < std::ssize(bolt._piecePutPositions); ++slot) {
    const std::string nut = TakeNutAt(nuts, bolt.GetPiecePutPositionAndRotation(slot).position);
    if (nut.empty()) break;
    text += nut;
  }
  const std::string held = TakeNutAt(nuts, bolt.PieceSelectedPoint());
  return held.empty() ? text : text + "^" + held;
}

// Feeds the search from the stage's cached content, not from the nuts on screen, and under the two
// move rules that the model has in force. Plates are passed only for a plate stage.
std::vector<int> WinningTaps(const SortPuzzleModel& model) {
  const PuzzleDTO& stage = model.PuzzleDTO();
  const auto moves =
      tools::FindWin(StageSetup::SetUp(stage.ClearPieceCount, 0, stage.StageCache,
                                       stage.IsPlateStage ? &stage.PlateCache : nullptr,
                                       stage.IsHiddenStage, stage.IsInvisibleStage),
                     {model.EnableSameColorRule, model.EnableContinuousPieceMove});
  if (!moves) throw std::runtime_error("the search found no way to win this stage");
  return tools::Taps(*moves);
}

// The tutorial numbers bolts from 1 and the taps count from 0, so container 3 becomes tap 2. An
// empty result sends MakeWinningMoves() to the search instead.
std::vector<int> FingerTaps(const PuzzleDTO& stage) {
  std::vector<int> taps;
  for (const auto& step : FingerTutorialService::I()->GetSteps(
           stage.CurrentOrder, stage.StageType == StageType::Normal)) {
    taps.push_back(step->ContainerNumber - 1);
  }
  return taps;
}

}  // namespace

SortPuzzlePresenter& Game::Puzzle() const { return *Ref(World::FindFirst<SortPuzzlePresenter>()); }

void Game::WaitForInput() {
  // The presenter is looked up again at every check, because it may not exist yet while a scene is
  // being built; a missing one counts as not ready.
  StepUntil([] {
    const auto* puzzle = World::FindFirst<SortPuzzlePresenter>();
    return puzzle && puzzle->CanInput();
  });
}

Vec2 Game::BoltPoint(int bolt, int slot) const {
  return Camera::Main()->WorldToScreenPoint(
      Bolt(bolt).GetPiecePutPositionAndRotation(slot).position);
}

void Game::TapBolts(const std::vector<int>& bolts) {
  for (const int bolt : bolts) TapAt(BoltPoint(bolt));
}

std::string Game::SettledBoard() {
  // A won stage counts as settled even if its input is closed; otherwise this would wait for input
  // that need not open before the result is dealt with.
  StepUntil([this] {
    return (Puzzle().CanInput() || IsCleared()) &&
           std::ranges::none_of(Nuts(), &PieceView::IsMoving);
  });
  StepSeconds(kAfterglowSeconds);

  // Gathered only after the last step, since a running game may destroy views that these pointers
  // name.
  std::vector<PieceView*> nuts = Nuts();
  std::string text;
  for (const auto& bolt : World::FindFirst<StagePositionView>()->AllContainers()) {
    // A bolt without a model is left out altogether, so it adds no empty field to the text.
    if (bolt->Model()) text += TakeNutsOn(nuts, *bolt) + "|";
  }
  // Drops only the separator after the last bolt: "11|22|" becomes "11|22", while an empty last
  // bolt still shows, as "11||" becomes "11|". At least one bolt must have a model.
  text.pop_back();
  if (!nuts.empty()) {
    throw std::runtime_error(nuts.front()->GetObject().Name() + " is astray from " + text);
  }
  return text;
}

bool Game::IsCapped(int bolt) const { return Bolt(bolt)._clearEffectsContainer->IsActive(); }

void Game::WinStage() {
  MakeWinningMoves();
  StepUntil([this] { return IsCleared(); }, 5);
}

void Game::MakeWinningMoves() {
  WaitForInput();
  const SortPuzzleModel& model = *Puzzle().Model();
  std::vector<int> taps = FingerTaps(model.PuzzleDTO());
  if (taps.empty()) {
    taps = WinningTaps(model);
  } else {
    // The hand is searched for first, so that its visibility is asked about only once it exists.
    StepUntil([this] { return World::SceneRoot().FindChild("Hand") && IsVisible("Hand"); });
  }

  // Taps come in pairs, the bolt to take from and the bolt to put on: {0, 2, 1, 2} moves from 0 to
  // 2, then from 1 to 2. An odd count throws at the last pair.
  for (size_t i = 0; i < taps.size(); i += 2) {
    // A plate stage gets a pause between moves, though none before the first; on other stages the
    // taps follow each other at once.
    if (i > 0 && model.PuzzleDTO().IsPlateStage) StepSeconds(0.6f);
    TapBolts({taps[i], taps.at(i + 1)});
  }
}

bool Game::IsCleared() const { return InGameModel::ResultType == ResultType::Clear; }

void Game::FinishResult(Choices choices) {
  // The order is a priority, since the search returns the first name that can be pressed: with
  // "Take" and "Next" both open, "Take" is pressed.
  const std::array buttons{"Take", choices.watchesVideo ? "Claim" : "NoThanks", "Next",
                           choices.takesSpecial ? "Yes" : "No"};
  const auto pressable = [&] {
    return std::ranges::find_if(buttons, [this](const char* name) { return CanPress(name); });
  };
  while (IsCleared()) {
    StepUntil([&] {
      // A player looks only now and then, which spares a search of the whole tree in every frame.
      return !IsCleared() || (Clock::Frame() % 8 == 0 && pressable() != buttons.end());
    });
    // The wait also ends when the result is gone, and then there may be no button to dereference.
    if (IsCleared()) Press(*pressable());
  }
  WaitForInput();
}

int Game::Undos() const { return BoosterService::I()->GetCount(BoosterType::RevertMove); }

int Game::AddBolts() const { return BoosterService::I()->GetCount(BoosterType::AddContainer); }

}  // namespace pellow::test
