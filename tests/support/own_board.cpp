/*
 * Turns a board written as text into rows of the loaded master tables and points the player's
 * current stage at them. InstallBoard() parses the text, appends the nuts and plates under one
 * content id, finds or adds a layout of the right size, and then redirects the stage and its order
 * row. The tables must be loaded first, because existing rows are looked up and changed in place.
 */
#include "support/own_board.h"

#include "search/board.h"
#include "services/rows.h"

namespace pellow::test {
namespace {

// Shared by the nuts and the plates of the board; a stage of the master data with the same id
// would have its rows mixed with these.
constexpr int kContentId = 999'999;

template <class T>
void AppendContent(BaseDAO<T>& table, const std::vector<std::vector<int>>& bolts) {
  // Lets a place on the bolt pick its column: a bolt {2, 1} sets Piece1 to 2 and Piece2 to 1. A
  // ninth nut throws.
  constexpr std::array kSlots{&T::Piece1, &T::Piece2, &T::Piece3, &T::Piece4,
                              &T::Piece5, &T::Piece6, &T::Piece7, &T::Piece8};
  for (const std::vector<int>& bolt : bolts) {
    T& row = AppendRow(table);
    row.ContentId = kContentId;
    for (size_t slot = 0; slot < bolt.size(); ++slot) row.*kSlots.at(slot) = bolt[slot];
  }
}

/// The master data lists only the layouts that its stages use; all have one camera pose.
int EnsureLayout(GameMasterModel& master, const tools::Board& board) {
  // Four places and three bolts give 403. BoardOf() gets the capacity back by dividing by 100,
  // which holds for fewer than 100 bolts.
  const int id = board.capacity * 100 + static_cast<int>(board.bolts.size());
  if (!FindRow(master.StagePosition, &StagePositionDTO::PositionId, id)) {
    StagePositionDTO& layout = AppendRow(master.StagePosition) = *master.StagePosition.Value();
    layout.PositionId = id;
    layout.PositionName = std::to_string(id);
  }
  return id;
}

template <class Stage, class Order>
void Replace(BaseDAO<Stage>& stages, BaseDAO<Order>& orders, int number, int layoutId,
             const GameOptions& options) {
  Stage& stage = *FindRow(stages, &Stage::StageId, number);
  stage.ContentId = kContentId;
  stage.PositionId = layoutId;
  Order& order = *FindRow(orders, &Order::StageId, number);
  // The flags are assigned even when false, so that no gimmick of the replaced stage carries over
  // to the board.
  order.EnableHideGimmick = options.hidden;
  order.EnableInvisibleGimmick = options.invisible;
  order.EnablePlateGimmick = options.board.find('-') != std::string::npos;
}

}  // namespace

void InstallBoard(DBModel& db, const GameOptions& options) {
  const tools::Board board = tools::ParseBoard(options.board, options.capacity);
  AppendContent(db.Game.StageContent, board.bolts);
  AppendContent(db.Game.StagePlateContent, board.plates);
  const int layoutId = EnsureLayout(db.Game, board);

  PlayerInfoDTO& profile = *db.Player.PlayerInfo.Value();
  profile.CurrentStageNum = options.stage != 0 ? options.stage : kPlainStage;
  profile.IsSpecialLevel = options.special;
  db.Player.PlayerInfo.SaveAll();
  Replace(db.Game.Stage, db.Game.StageOrder, profile.CurrentStageNum, layoutId, options);
  // The normal stage has been replaced as well, so both show the same board.
  if (options.special)
    Replace(db.Game.StageSpecial, db.Game.StageSpecialOrder, 1, layoutId, options);
}

}  // namespace pellow::test
