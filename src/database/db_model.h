// The way to every table. Process-wide; it owns the caches, and the services keep no copies.
//
//   DBModel::I()->Game.Stage.Values()
//   DBModel::I()->Player.PlayerInfo.Value()
#pragma once

#include "database/master_model.h"
#include "database/player_model.h"
#include "foundation/singleton.h"

namespace pellow::Shared::Database {

class DBModel : public Singleton<DBModel> {
 public:
  /// Makes the player tables ready and loads them; does nothing when that has been done. Throws
  /// StartError when the key does not open the database, or it is damaged.
  Task<> Init();

  /// Refreshes the copy of the key store in the data folder.
  Task<> CopyDataFile();

  /// Runs Init() anew, and then `callback`.
  Task<> Reset(Action<> callback);

  /// Downloads the version master and runs `onLoadVersion`; then downloads the game master when an
  /// update is due or the stored one cannot be read, and otherwise reads it from the database. When
  /// a download fails, `onFailed` runs and the task never ends.
  Task<> LoadMasterData(Action<> onLoadVersion, Action<> onFailed);

  /// Empty when `env` is no plain path segment.
  std::string GetMasterDownloadUrl(const std::string& env, MasterType type) const;

  /// Loads both masters from the database, and tells whether it held a version master.
  bool LoadFromDBIfPossible();

  bool IsCompleteReady() const { return IsInitialize && IsCompleteLoadMasterData; }

  PlayerModel Player;
  VersionMasterModel Version;
  GameMasterModel Game;

  bool IsInitialize = false;
  bool IsCompleteLoadMasterData = false;

 private:
  friend Singleton;
  // Out of line, so that the code of all the tables is compiled once.
  DBModel();
  ~DBModel();
};

}  // namespace pellow::Shared::Database
