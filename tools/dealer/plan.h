// The design of the game's stages: what each is to be like, before any nut is dealt.
#pragma once

#include <string_view>
#include <vector>

namespace pellow::tools {

struct StagePlan {
  int number = 0;  ///< In its own list, from 1.
  bool special = false;
  int capacity = 4, colors = 0;

  /// From 0 for a breather to 1 for a hard stage. It favours deals with longer solutions.
  double effort = 0;

  /// The share of careless games that should get stuck.
  double stuckRate = 0;

  bool hard = false, hidden = false, invisible = false;
  int plates = 0;
  bool offersSpecial = false, showsAds = false;

  /// A board made by hand, in the form that ParseBoard() reads; then nothing is dealt.
  std::string_view board;
};

/// The normal stages in order, then the special ones.
std::vector<StagePlan> PlanStages();

}  // namespace pellow::tools
