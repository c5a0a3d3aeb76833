// The game manager's care for what the player has earned when the disk refuses it.
#include <gmock/gmock.h>

#include <algorithm>

#include "database/sqlite_helper.h"
#include "engine/io/resources.h"
#include "foundation/popup_manager.h"
#include "foundation/resource.h"
#include "support/full_disk.h"
#include "support/game.h"
#include "templates/templates.h"

namespace pellow::test {
namespace {

int64_t Stored(const char* table, const char* column) {
  return std::get<int64_t>(SQLiteHelper::I()->GetAllData(table)[0][column]);
}

void WinAndGoOn(Game& game) {
  game.WinStage();
  game.FinishResult();
}

bool IsStoredAsUnlocked(int skinId) {
  const auto rows = SQLiteHelper::I()->GetAllData("player_skin").Rows;
  return std::ranges::any_of(
      rows, [&](const DataRow& row) { return row["skin_id"] == DataValue(int64_t{skinId}); });
}

// The win of stage 7 unlocks skin 2, and nothing after it writes that table again.
TEST(FailedSave, IsToldOnceAndWhatWasWonMeanwhileIsStoredOnceItCanBe) {
  Game game({.board = "111|1|", .stage = 6});
  {
    const FullDisk full(0);
    // The warning waits for the result, which would cover it, and opens on the next stage.
    WinAndGoOn(game);
    game.StepUntil([] { return QXPopupManager::I()->PopupCount() > 0; });
    EXPECT_EQ(QXPopupManager::I()->PopupCount(), 1);
    EXPECT_EQ(game.TextOf("Title"), "Not saved");
    EXPECT_EQ(game.TextOf("Message"), "There is no space left to save your progress.");
    game.Press("Yes");
    game.StepUntil([] { return QXPopupManager::I()->PopupCount() == 0; });
    WinAndGoOn(game);
    EXPECT_EQ(QXPopupManager::I()->PopupCount(), 0);
  }
  EXPECT_EQ(Stored("player_info", "current_stage_num"), 6);
  EXPECT_FALSE(IsStoredAsUnlocked(2));

  WinAndGoOn(game);
  EXPECT_EQ(Stored("player_info", "current_stage_num"), 9);
  EXPECT_EQ(Stored("player_consecutive_clear_count", "count"), 3);
  EXPECT_TRUE(IsStoredAsUnlocked(2));
}

TEST(FailedSave, WhoseWarningCannotOpenIsToldAtTheNextFailure) {
  Game game({.board = "111|1|", .stage = 6});
  const FullDisk full(0);
  // The warning's template is taken away, so that it cannot open.
  const std::string warning =
      JoinPath(ResourcesData::BuildInPath, QXPopupManager::PathOf(Popup::Common));
  engine::Resources::Register<int>(warning, [] { return new int; });
  WinAndGoOn(game);
  game.StepSeconds(1);
  EXPECT_EQ(QXPopupManager::I()->PopupCount(), 0);

  templates::RegisterAll({});
  WinAndGoOn(game);
  game.StepUntil([] { return QXPopupManager::I()->PopupCount() > 0; });
  EXPECT_EQ(game.TextOf("Message"), "There is no space left to save your progress.");
}

}  // namespace
}  // namespace pellow::test
