#include "database/player_model.h"

#include <algorithm>

#include "database/sqlite_helper.h"

namespace pellow::Shared::Database {

PlayerModel::PlayerModel() = default;
PlayerModel::~PlayerModel() = default;

void PlayerModel::Init() {
  SQLiteHelper& sql = *SQLiteHelper::I();
  if (!sql.Transaction([this] { return std::ranges::all_of(Tables(), &TableDAO::Init); })) {
    sql.RefuseStart("cannot be set up");
  }
}

}  // namespace pellow::Shared::Database
