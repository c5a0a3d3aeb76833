// Puts a test's own board into the loaded master tables.
#pragma once

#include "support/game.h"

namespace pellow::test {

/// The stage that a board replaces unless the test names one: no tutorial or guide is due there.
inline constexpr int kPlainStage = 41;

void InstallBoard(DBModel& db, const GameOptions& options);

}  // namespace pellow::test
