/*
 * Builds the SVG text piece by piece, where what comes later in the string is painted over what
 * came before. DrawCurve() takes the width of the picture from the place of the last bar,
 * describes the two panels and joins background, panels and captions. DrawPanel() and
 * DrawCaptions() both place stages through BarX(), so the bars of the two panels line up, with the
 * list captions below them.
 */
#include "dealer/curve.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace pellow::tools {
namespace {

constexpr double kLeft = 56, kPitch = 3, kListGap = 30, kMargin = 24;
constexpr double kPanelTop = 72, kPanelHeight = 170, kPanelPitch = 236;
// Comes to 534: the second panel ends at 478, and the 56 below it hold the stage numbers and the
// list captions.
constexpr double kHeight = kPanelTop + kPanelPitch + kPanelHeight + 56;
constexpr int kGridLines = 4;

// The tests capture nothing, so they convert to plain function pointers and the table can be
// constexpr.
struct Kind {
  const char* name;
  const char* color;
  bool (*matches)(const StagePlan&);
};

/// A stage is drawn as the first kind that it matches.
constexpr std::array<Kind, 5> kKinds = {{
    {"hard", "#EE3A5C", [](const StagePlan& plan) { return plan.hard; }},
    {"invisible", "#27C881", [](const StagePlan& plan) { return plan.invisible; }},
    {"plates", "#F0A020", [](const StagePlan& plan) { return plan.plates > 0; }},
    {"hidden", "#3A4266", [](const StagePlan& plan) { return plan.hidden; }},
    {"plain", "#8FB8F0", [](const StagePlan&) { return true; }},
}};

struct Panel {
  const char* title;
  const char* unit;
  double top, maximum;
  double (*value)(const Stage&);
};

// Text and style go in as they are, so neither may hold characters that SVG would read as markup.
std::string Label(double x, double y, std::string_view text, std::string_view style = "") {
  return fmt::format(R"(<text x="{:g}" y="{:g}" {}>{}</text>)"
                     "\n",
                     x, y, style, text);
}

std::string Box(double x, double y, double width, double height, std::string_view color) {
  return fmt::format(R"(<rect x="{:g}" y="{:.1f}" width="{:g}" height="{:.1f}" fill="{}"/>)"
                     "\n",
                     x, y, width, height, color);
}

// Index 0 lands at 56. After 300 normal stages the first special one, index 300, lands at 56 + 900
// + 30 = 986. The single gap relies on all special stages coming last.
double BarX(std::span<const Stage> stages, size_t index) {
  return kLeft + index * kPitch + (stages[index].plan.special ? kListGap : 0);
}

std::string DrawPanel(std::span<const Stage> stages, const Panel& panel, double right) {
  const double bottom = panel.top + kPanelHeight;
  std::string svg =
      Label(kLeft, panel.top - 14, panel.title, R"(font-size="15" font-weight="bold")");
  for (int line = 0; line <= kGridLines; ++line) {
    const double y = bottom - kPanelHeight * line / kGridLines;
    svg += Box(kLeft, y, right - kLeft, 1, "#E2E6F0");
    svg += Label(kLeft - 8, y + 4,
                 fmt::format("{:g}{}", panel.maximum * line / kGridLines, panel.unit),
                 R"(text-anchor="end")");
  }
  for (size_t index = 0; index < stages.size(); ++index) {
    const StagePlan& plan = stages[index].plan;
    // The last kind matches every plan, so the search always finds one and may be dereferenced at
    // once.
    const Kind& kind =
        *std::ranges::find_if(kKinds, [&](const Kind& k) { return k.matches(plan); });
    // At least one pixel high, so that a stage with a stuck rate of 0 still shows its colour.
    const double height = std::max(1.0, kPanelHeight * panel.value(stages[index]) / panel.maximum);
    const double x = BarX(stages, index);
    svg += Box(x, bottom - height, kPitch - 0.6, height, kind.color);
    if (plan.number == 1 || plan.number % 20 == 0) {
      svg += Label(x + 1, bottom + 16, std::to_string(plan.number), R"(text-anchor="middle")");
    }
  }
  return svg;
}

std::string DrawCaptions(std::span<const Stage> stages, double right) {
  constexpr double kEntryWidth = 84;
  std::string svg;
  double x = right - kEntryWidth * kKinds.size();
  for (const Kind& kind : kKinds) {
    svg += Box(x, 20, 12, 12, kind.color) + Label(x + 18, 30, kind.name);
    x += kEntryWidth;
  }
  for (size_t index = 0; index < stages.size(); ++index) {
    const StagePlan& plan = stages[index].plan;
    // Numbers start again at 1 in each list, so stage 1 marks where a list begins.
    if (plan.number != 1) continue;
    svg += Label(BarX(stages, index), kHeight - 18,
                 plan.special ? "special stages" : "normal stages", R"(font-weight="bold")");
  }
  return svg;
}

}  // namespace

std::string DrawCurve(std::span<const Stage> stages) {
  // Needs at least one stage: both the last index and the maximum below are undefined for an empty
  // span.
  const double right = BarX(stages, stages.size() - 1) + kPitch;
  const int longest = std::ranges::max(stages, {}, &Stage::moves).moves;
  // Rounded up to a multiple of 8, so the four grid steps fall on even whole numbers: 37 moves
  // give a maximum of 40 and labels 0, 10, 20, 30, 40.
  const Panel moves{"Moves to win", "", kPanelTop, std::ceil(longest / 8.0) * 8,
                    [](const Stage& stage) { return 1.0 * stage.moves; }};
  const Panel stuck{"Careless games that get stuck", "%", kPanelTop + kPanelPitch, 100,
                    [](const Stage& stage) { return 100 * stage.stuckRate; }};

  return fmt::format(
             R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0:g}" height="{1:g}" )"
             R"(viewBox="0 0 {0:g} {1:g}" font-family="sans-serif" font-size="12" fill="#2F3A66">)"
             "\n",
             right + kMargin, kHeight) +
         Box(0, 0, right + kMargin, kHeight, "#FFFFFF") + DrawPanel(stages, moves, right) +
         DrawPanel(stages, stuck, right) + DrawCaptions(stages, right) + "</svg>\n";
}

}  // namespace pellow::tools
