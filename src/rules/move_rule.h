// What a move is: which bolt may give up its top nut, which may take it, how far a run goes along,
// when a bolt is finished and when a plate goes; and where a stage's plates lie as it begins. The
// board on screen, the check of a master at its start and the search for a win all ask these
// questions here, each of its own kind of bolt, so that none of them can play by other rules than
// the game.
//
// A bolt is any type that tells its count of nuts, its capacity and each nut from the bottom up.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <optional>
#include <ranges>
#include <vector>

namespace pellow::MoveRule {

/// A nut as the rule sees it.
struct Nut {
  int colour = 0;
  /// Its colour is not shown: the hidden gimmick. On an invisible board the views hide, not this.
  bool isHidden = false;
  /// It carries either half of a plate.
  bool hasPlate = false;
};

template <class B>
concept Bolt = requires(const B& bolt, int index) {
  { bolt.Count() } -> std::convertible_to<int>;
  { bolt.Capacity() } -> std::convertible_to<int>;
  { bolt.NutAt(index) } -> std::convertible_to<Nut>;  ///< 0 is the bottom.
};

/// The switches of the rule: two parameters, and the invisible gimmick.
struct Switches {
  /// A nut goes only onto its own colour, or onto an empty bolt.
  bool sameColor = true;
  /// The nuts of its colour below a moved one go along.
  bool continuousMove = true;
  /// Only the views hide: no top refuses for being hidden, and no run goes along.
  bool invisible = false;
};

/// Why a bolt takes a nut, or does not.
enum class Put { Allowed, Full, HiddenTop, OtherColour };

template <Bolt B>
Nut Top(const B& bolt) {
  return bolt.NutAt(bolt.Count() - 1);
}

/// It holds a finished set: `clearCount` nuts of one colour, none of them hidden or under a plate.
template <Bolt B>
bool IsCleared(const B& bolt, int clearCount) {
  if (bolt.Count() != clearCount || clearCount == 0) return false;
  const int colour = Top(bolt).colour;
  for (int index = 0; index < clearCount; ++index) {
    const Nut nut = bolt.NutAt(index);
    if (nut.colour != colour || nut.isHidden || nut.hasPlate) return false;
  }
  return true;
}

/// A tap lifts its top nut: it has one, is not finished, and no plate holds the top.
template <Bolt B>
bool CanLift(const B& bolt, int clearCount) {
  return bolt.Count() > 0 && !Top(bolt).hasPlate && !IsCleared(bolt, clearCount);
}

/// Whether `bolt` takes a nut of `colour`. A plate on its top takes any.
template <Bolt B>
Put CanPut(int colour, const B& bolt, Switches switches) {
  if (bolt.Count() >= bolt.Capacity()) return Put::Full;
  if (bolt.Count() == 0) return Put::Allowed;
  const Nut top = Top(bolt);
  if (top.hasPlate) return Put::Allowed;
  if (top.isHidden && !switches.invisible) return Put::HiddenTop;
  if (!switches.sameColor || top.colour == colour) return Put::Allowed;
  return Put::OtherColour;
}

/// Once a nut has gone from `from` onto `to`, whether the next one goes along. A run is of one
/// colour even where the same-colour rule is off, and stops at a hidden nut and at a plate.
template <Bolt B>
bool GoesAlong(const B& from, const B& to, Switches switches) {
  if (switches.invisible || !switches.continuousMove || from.Count() == 0) return false;
  if (to.Count() == 0) return true;
  const Nut next = Top(from);
  if (next.isHidden || next.hasPlate || next.colour != Top(to).colour) return false;
  return CanPut(next.colour, to, switches) == Put::Allowed;
}

/// The board is won: every bolt is empty or finished.
template <std::ranges::range Bolts>
bool IsWon(const Bolts& bolts, int clearCount) {
  for (const auto& bolt : bolts) {
    if (bolt.Count() > 0 && !IsCleared(bolt, clearCount)) return false;
  }
  return true;
}

/// Some tap can move a nut onto another bolt.
template <std::ranges::range Bolts>
bool HasMove(const Bolts& bolts, int clearCount, Switches switches) {
  for (const auto& from : bolts) {
    if (!CanLift(from, clearCount)) continue;
    const int colour = Top(from).colour;
    for (const auto& to : bolts) {
      if (&to != &from && CanPut(colour, to, switches) == Put::Allowed) return true;
    }
  }
  return false;
}

/// After a move, the bolt whose top nut carries the plate that goes: the first, in the order of the
/// bolts, whose plate has its other half on top too. One plate goes for each move; another that
/// came free waits for the next. `tops` holds each bolt's top nut, or an empty one for an empty
/// bolt, and `otherHalf(top)` the nut with the other half of its plate, or an empty one where it
/// carries none. A nut here is whatever names one nut of the board, equal to itself alone, and
/// false when empty.
template <std::ranges::random_access_range Tops, class OtherHalf>
std::optional<size_t> PlateThatGoes(const Tops& tops, OtherHalf otherHalf) {
  for (size_t bolt = 0; bolt < std::ranges::size(tops); ++bolt) {
    if (!tops[bolt]) continue;
    const auto half = otherHalf(tops[bolt]);
    if (half && std::ranges::find(tops, half) != std::ranges::end(tops)) return bolt;
  }
  return std::nullopt;
}

/// Whether a plate can ever come free, its halves lying at `height` (from 0) on two of the `bolts`
/// bolts of a board of `nuts` nuts. Neither half can be lifted, nor anything beneath it, so with
/// both on top every other nut lies on the other bolts; where they cannot hold that many, the plate
/// stays for good and keeps its bolts from being finished.
inline bool CanPlateComeFree(int height, int nuts, int bolts, int capacity) {
  return nuts - 2 * (height + 1) <= (bolts - 2) * capacity;
}

/// The left halves of a stage's plates as it begins. `marked` holds, for each bolt in order,
/// whether each of its nuts from the bottom up carries a mark. A mark joins its nut to the nut at
/// the same height on the next bolt; it is dropped where that bolt has none, and a nut that is
/// already the right half of a plate starts no other.
inline std::vector<std::vector<bool>> JoinPlates(const std::vector<std::vector<bool>>& marked) {
  std::vector<std::vector<bool>> left, right;
  for (const std::vector<bool>& bolt : marked) {
    left.emplace_back(bolt.size());
    right.emplace_back(bolt.size());
  }
  for (size_t bolt = 0; bolt + 1 < marked.size(); ++bolt) {
    for (size_t height = 0; height < marked[bolt].size(); ++height) {
      if (!marked[bolt][height] || right[bolt][height] || height >= marked[bolt + 1].size()) {
        continue;
      }
      left[bolt][height] = true;
      right[bolt + 1][height] = true;
    }
  }
  return left;
}

}  // namespace pellow::MoveRule
