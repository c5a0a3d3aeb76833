// Holds one sequence at a time, for an owner whose animations follow and replace each other.
#pragma once

#include <utility>

#include "engine/flow/tween.h"
#include "foundation/prelude.h"

namespace pellow {

class TweenSequenceManager {
 public:
  /// Kills the held sequence, and gives an empty one that waits for Play() and ends with `tagert`.
  Sequence Create(Owner tagert) {
    Kill();
    return _seq = Sequence(std::move(tagert));
  }

  void Kill() { std::exchange(_seq, {}).Kill(); }
  void Complete() { std::exchange(_seq, {}).Complete(); }

 private:
  Sequence _seq;
};

}  // namespace pellow
