// The whole game under a driver: the real templates, the desktop's clients and a real database,
// started through the "Loading" scene as main() starts it.
//
//   Game game({.stage = 24, .scene = "InGame", .parameters = {{"is_show_cut_in", 0}}});
//   Game game({.board = "2111|1|", .undos = 1});
//
// The services are process-wide, so a process has one game in its life. See Installation for more.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "database/db_model.h"
#include "platform/desktop/desktop_clients.h"
#include "support/driver.h"

namespace pellow::Rozev::SortPuzzle {
class SortPuzzlePresenter;
}

namespace pellow::test {

/// A scene with nothing in it, for tests of what stands once the start-up is over.
inline constexpr char kEmptyScene[] = "Empty";

struct GameOptions {
  // A board of the test's own, which takes the place of the stage; by default, of one that is past
  // the tutorials. The game then begins in that stage, with its input open.
  std::string board;  ///< As tools::ParseBoard() reads it.
  int capacity = 4;
  bool hidden = false, invisible = false;
  bool special = false;  ///< It is also the first special stage, and the player has accepted that.
  bool waitsForInput = true;
  std::optional<int> undos, addBolts;  ///< The first stock of boosters.

  int stage = 0;      ///< The normal stage that the player has reached; 0 leaves the profile alone.
  std::string scene;  ///< Opened in place of the one that the start-up chooses.

  // Changes to the loaded tables, made before the services have read them. Those to master rows are
  // not stored, so a reboot undoes them.
  std::map<std::string, float> parameters;
  std::map<std::string, std::string> words;
  std::function<void(DBModel&)> edit;

  std::string environment;  ///< What the remote configuration names; empty for no configuration.
  std::string masterUrl;    ///< Empty for the package; an http one, of a WebServer that answers.
  std::string timeZone = "UTC";
  bool developerTools = false;

  glm::ivec2 screen{540, 960};
  uint64_t seed = 1;
  std::filesystem::path dataDir;  ///< Empty for a fresh one.
};

/// How a player answers the offers after a win.
struct Choices {
  bool takesSpecial = false;
  bool watchesVideo = false;  ///< For a gift that needs one; a free gift is always taken.
};

class Game : public Driver {
 public:
  /// Returns once the next scene is built, before its first frame; or once the start-up has stopped
  /// at a popup.
  explicit Game(const GameOptions& options = {});

  /// The names of the events that an analytics service has been sent from this data folder.
  std::vector<std::string> Events(const std::string& service = "product") const;

  // The stage on screen. Bolts count from 0 in reading order, and the added one comes last.

  SortPuzzlePresenter& Puzzle() const;
  void WaitForInput();
  /// Where on the screen a finger would go for that bolt: at one of its places for a nut, which
  /// count from 0 at the bottom.
  Vec2 BoltPoint(int bolt, int slot = 1) const;
  /// As fast as a finger can, without waiting for anything.
  void TapBolts(const std::vector<int>& bolts);
  /// Waits for everything to come to rest, and reads the board from where the nuts stand on screen:
  /// "?" is a nut that hides its colour, "-" follows the left nut of a plate, "^" precedes the nut
  /// in hand. Throws for a nut that is anywhere else.
  std::string SettledBoard();
  /// Whether the bolt wears the cap of a finished one.
  bool IsCapped(int bolt) const;
  /// Plays an untouched board up to "Clear", along the finger's steps where it shows.
  void WinStage();
  /// The same, but returns while the last nut is in the air.
  void MakeWinningMoves();
  bool IsCleared() const;
  /// Goes from "Clear" through whatever popups come, until the next stage takes input.
  void FinishResult(Choices choices = {});
  /// The stored stock of each booster.
  int Undos() const;
  int AddBolts() const;

  platform::DesktopClients clients;
};

/// A data folder on which the player starts the game again and again.
class Installation {
 public:
  /// Starts a game in a process of its own, runs `play`, and ends it without a pause, as if it had
  /// been killed. What fails in there fails the test; nothing else comes back.
  void Launch(GameOptions options, const std::function<void(Game&)>& play) const;

  const std::filesystem::path& DataDir() const { return _dataDir.Path(); }

 private:
  TempDir _dataDir;
};

/// Appends a row to a table's cache, for GameOptions::edit to fill in.
template <class T>
T& AppendRow(BaseDAO<T>& table) {
  auto& rows = const_cast<std::vector<std::shared_ptr<T>>&>(table.Values());
  T& row = *rows.emplace_back(std::make_shared<T>());
  row.Id = static_cast<int>(rows.size());
  return row;
}

/// Empties a table's cache.
inline void ClearRows(TableDAO& table) { table.CacheRows({}); }

}  // namespace pellow::test
