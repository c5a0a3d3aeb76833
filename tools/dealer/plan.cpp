#include "dealer/plan.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "rules/colours.h"

namespace pellow::tools {
namespace {

constexpr int kNormalStages = 300, kSpecialStages = 60;

/// The finger walks the player through these; finger_tutorial_step.tsv holds its taps.
constexpr std::array kLessons = {
    StagePlan{.number = 1, .colors = 2, .board = "111|2221|2"},
    StagePlan{.number = 2, .colors = 3, .board = "1122|2233|3311|"},
};

/// The stages from which an ordinary board has 3, 4, ... 9 colours.
constexpr std::array kColorSteps = {3, 5, 9, 17, 32, 62, 112};
/// A board may have every colour there is.
constexpr int kFewestColors = 3, kMostColors = Colours::kCount;

struct Beat {
  double effort;
  int extraColors;
};

/// Ten stages: a breather, a climb with one dip, and a hard stage.
constexpr std::array<Beat, 10> kWave = {{
    {0.0, -2},
    {0.2, -1},
    {0.3, -1},
    {0.45, 0},
    {0.55, 0},
    {0.35, -1},
    {0.5, 0},
    {0.6, 0},
    {0.7, 0},
    {1.0, 1},
}};

constexpr int kFirstOffer = 6, kFirstHidden = 11, kFirstPlate = 16, kFirstInvisible = 25;

bool Every(int number, int first, int interval) {
  return number >= first && (number - first) % interval == 0;
}

int ColorsAt(int number, int extraColors) {
  const auto steps = std::ranges::upper_bound(kColorSteps, number) - kColorSteps.begin();
  // The first wave only climbs: there is nothing to rest from yet.
  if (number <= std::ssize(kWave)) extraColors = std::max(extraColors, 0);
  return std::clamp(kFewestColors - 1 + static_cast<int>(steps) + extraColors, kFewestColors,
                    kMostColors);
}

// Each gimmick first comes alone, on a small board, and meets the others much later.
void AddGimmicks(StagePlan& plan) {
  const int number = plan.number;
  plan.hidden = number == kFirstHidden || Every(number, kFirstHidden + 2, 10) ||
                Every(number, 48, 20) || Every(number, 100, 20) || Every(number, 159, 20);
  if (Every(number, kFirstPlate, 10) || Every(number, 19, 20) || Every(number, 90, 40)) {
    plan.plates = number < 50 ? 1 : number < 150 ? 2 : 2 + number / 10 % 2;
    // Plates trap a careless player about as much as one more colour does.
    plan.colors = std::min(plan.colors, ColorsAt(number, plan.hard ? 0 : -1));
  }
  if (Every(number, kFirstInvisible, 20)) {
    // Remembering the board is the task, so it is small and forgiving.
    plan.invisible = true;
    plan.colors = kFewestColors + number / 100;
    plan.stuckRate = 0;
  }
}

StagePlan PlanNormal(int number) {
  if (number <= std::ssize(kLessons)) return kLessons[number - 1];

  const Beat beat = kWave[(number - 1) % kWave.size()];
  const double progress = std::sqrt(static_cast<double>(number) / kNormalStages);
  StagePlan plan{
      .number = number,
      .colors = ColorsAt(number, beat.extraColors),
      .effort = beat.effort,
      .stuckRate = progress * (0.15 + 0.8 * beat.effort),
      .hard = number % kWave.size() == 0,
      .offersSpecial = Every(number, kFirstOffer, 5) || number == kNormalStages,
      .showsAds = Every(number, 12, 2),
  };
  AddGimmicks(plan);
  return plan;
}

StagePlan PlanSpecial(int number) {
  constexpr int kShortest = 5, kTallest = 8;
  constexpr int kMostNuts = 42;  // What fits the screen, and the budget of triangles.

  // The bolts grow from stage to stage, then start short again.
  const int beat = (number - 1) % (kTallest - kShortest + 1);
  const int capacity = std::min(kShortest + beat, kShortest + number / 3);
  const double effort = static_cast<double>(beat) / (kTallest - kShortest);
  const double progress = std::sqrt(static_cast<double>(number) / kSpecialStages);
  const int mostColors = std::min(7, kMostNuts / capacity);
  return {
      .number = number,
      .special = true,
      .capacity = capacity,
      .colors = kFewestColors +
                static_cast<int>(std::lround((mostColors - kFewestColors) * progress * 1.1 - 0.4)),
      .effort = effort,
      .stuckRate = progress * (0.35 + 0.25 * effort),
      .hidden = Every(number, 9, 5),
      .plates = Every(number, 13, 5) ? 1 + number / 30 : 0,
      .showsAds = number > 2,
  };
}

}  // namespace

std::vector<StagePlan> PlanStages() {
  std::vector<StagePlan> plans;
  for (int number = 1; number <= kNormalStages; ++number) plans.push_back(PlanNormal(number));
  for (int number = 1; number <= kSpecialStages; ++number) plans.push_back(PlanSpecial(number));
  return plans;
}

}  // namespace pellow::tools
