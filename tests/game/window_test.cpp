// The executable as it ships, in a real window, under real clicks.
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <set>

#include <fmt/core.h>

#include "engine/io/files.h"
#include "game/twin.h"

namespace pellow::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Counts what has been recorded so far, so an event that came before the call is enough.
void AwaitEvent(const Computer& computer, Process& game, const std::string& name, int count = 1) {
  Computer::Await(game, name, [&] { return computer.CountEvents(name) >= count; });
}

/// Shaded nuts and smooth edges take thousands of colours; a blank or flat window has a handful.
void AwaitDrawing(const Computer& computer, Process& game) {
  Computer::Await(game, "a drawn picture", [&] {
    const std::vector<uint32_t> pixels = computer.desktop.Picture();
    return std::set(pixels.begin(), pixels.end()).size() > 2000;
  });
}

/// The first child of a process, or 0.
pid_t ChildOf(pid_t parent) {
  pid_t child = 0;
  // The file lists the ids with spaces between them. If it is missing or empty, the read fails and
  // 0 remains.
  std::ifstream(fmt::format("/proc/{0}/task/{0}/children", parent)) >> child;
  return child;
}

/// Whether a process has ended, whether or not anyone has waited for it.
bool HasEnded(pid_t process) {
  std::string state;
  std::ifstream stat(fmt::format("/proc/{}/stat", process));
  // The line reads like "4711 (box) Z 4700", so the state is the first word after the bracket. A
  // process that was waited for has no such file, and one that was not shows Z.
  stat.ignore(4096, ')') >> state;
  return !stat || state == "Z";
}

// Names with contents, so that comparing two of these finds a file that was added, removed or
// changed.
std::map<fs::path, std::optional<std::string>> FilesIn(const fs::path& folder) {
  std::map<fs::path, std::optional<std::string>> files;
  for (const auto& file : fs::directory_iterator(folder)) files[file] = ReadFile(file);
  return files;
}

TEST(RealGame, IsPlayedToStageTwoClosedAndOpenedAtHome) {
  Game twin({.screen = Computer::kScreen});
  twin.WaitForInput();
  // Taken while the board is still there; the same points are clicked later in the real window.
  const std::vector<Vec2> steps{twin.BoltPoint(1), twin.BoltPoint(0), twin.BoltPoint(2)};
  twin.WinStage();
  // The order matters: "Next" is on the result of the stage just won, and FaceOfPlayButton then
  // leaves it for Home.
  const Vec2 next = FaceOf(twin, "Next"), play = FaceOfPlayButton(twin);

  const Computer computer(PELLOW_GAME);
  auto game = computer.Start({"--dev"});
  AwaitEvent(computer, *game, "Start:0001");
  AwaitDrawing(computer, *game);
  // The stage allows no wrong move, so going round wins it whenever its input opens.
  Computer::Await(*game, "the first clear", [&] {
    computer.desktop.Click(steps);
    return computer.CountEvents("Clear:0001") > 0;
  });
  Computer::Await(*game, "the result", [&] { return ShowsMainButton(computer, next); });
  // Clicks again at each look, since a click that comes before the button takes input does
  // nothing.
  Computer::Await(*game, "the second stage", [&] {
    computer.desktop.Click({next});
    return computer.CountEvents("Start:0002") > 0;
  });
  EXPECT_EQ(computer.Close(*game), 0);
  EXPECT_EQ(game->Errors(), "");

  game = computer.Start();
  Computer::Await(*game, "Home", [&] { return ShowsMainButton(computer, play); });
  // Events of both runs are counted. The one from before the restart is still alone, so the game
  // has opened at Home without starting the stage; the click on Play then makes it two.
  EXPECT_EQ(computer.CountEvents("Start:0002"), 1);
  Computer::Await(*game, "the second stage again", [&] {
    computer.desktop.Click({play});
    return computer.CountEvents("Start:0002") == 2;
  });
  EXPECT_EQ(computer.Close(*game), 0);
  EXPECT_EQ(game->Errors(), "");
}

TEST(RealGame, AnswersHelpAndVersionWithoutADisplay) {
  EXPECT_EQ(Process::Run({PELLOW_GAME, "--version"}), "Pellow " PELLOW_VERSION "\n");
  const std::string help = Process::Run({PELLOW_GAME, "--help"});
  for (const char* setting :
       {"--data-dir", "--master-url", "--legal-url", "--window", "--dev", "--demo"}) {
    EXPECT_THAT(help, HasSubstr(setting));
  }
}

/// The game where `cmake --install` puts it, played once, so that there are stored files.
class InstalledGame : public testing::Test {
 protected:
  // Each test gets its own installation and a first copy that is still running. A test that needs
  // the data folder free has to close that copy first.
  void SetUp() override {
    Process::Run({PELLOW_CMAKE, "--install", fs::path(PELLOW_GAME).parent_path(), "--prefix",
                  prefix.Path()});
    computer.executable = prefix.Path() / "bin/pellow";
    running = computer.Start();
    AwaitEvent(computer, *running, "Start:0001");
  }

  // The reason becomes part of a regular expression, so signs with a meaning there need escaping.
  // The pattern covers the whole output, which must be a single line.
  void ExpectRefusal(const std::string& reason, const Words& settings = {},
                     const Words& environment = {}) {
    SCOPED_TRACE(reason);
    const auto before = FilesIn(computer.DataDir());
    const auto game = computer.Start(settings, environment);
    // A game that shows its reason in a box does not end by itself, so a complete line is enough
    // to go on; Close then ends it.
    WaitFor("a refusal", [&] { return game->Errors().ends_with('\n') || game->ExitStatus(); });
    EXPECT_EQ(computer.Close(*game), 1);
    EXPECT_THAT(game->Errors(), testing::MatchesRegex("pellow: [^\n]*" + reason + "[^\n]*\n"));
    // Compared outside the macro, so that a failure does not print the contents of the files.
    EXPECT_TRUE(FilesIn(computer.DataDir()) == before) << "the stored files have changed";
  }

  // Members are destroyed from the last to the first: the process goes before its computer, and
  // the installed folder goes last.
  TempDir prefix;
  Computer computer{PELLOW_GAME};
  std::unique_ptr<Process> running;
};

TEST_F(InstalledGame, RunsFromItsNewPlaceAndKeepsItsDataFolderToItself) {
  AwaitDrawing(computer, *running);
  EXPECT_THAT(ReadFile(prefix.Path() / "share/applications/pellow.desktop").value_or(""),
              HasSubstr(computer.executable));

  // Frozen, the first copy holds the folder but writes nothing, and ignores being closed.
  kill(running->Id(), SIGSTOP);
  // The signal only asks for the stop. Without waiting for it, the first copy could still write
  // between the two looks at the folder, and the refused one would get the blame.
  waitpid(running->Id(), nullptr, WUNTRACED);
  ExpectRefusal("in use");
  // A stopped process cannot act on a request to close, so it has to run again first.
  kill(running->Id(), SIGCONT);
  EXPECT_EQ(computer.Close(*running), 0);
}

TEST_F(InstalledGame, SaysInOneLineWhatPreventsAStartAndLeavesTheStoredFiles) {
  // Otherwise every start below would be refused because the folder is in use.
  ASSERT_EQ(computer.Close(*running), 0);
  const fs::path package = prefix.Path() / "lib/pellow/package";

  ExpectRefusal("no display", {}, {"DISPLAY="});
  ExpectRefusal("--colour", {"--colour"});
  ExpectRefusal("--window", {"--window", "540"});
  ExpectRefusal("--master-url", {"--master-url", "ftp://example.com"});
  // The path leads through a regular file, so no folder can be made there, not even by root.
  ExpectRefusal("not writable", {"--data-dir", computer.DataDir() / "tmp.png/below"});

  const fs::path noFonts = prefix.Path() / "fonts.conf";
  // The stream is a temporary and closes at the end of the statement, so the file is complete
  // before the game starts. It names no folder with fonts.
  std::ofstream(noFonts) << "<fontconfig><cachedir prefix='xdg'>fonts</cachedir></fontconfig>";
  ExpectRefusal("font", {}, {"FONTCONFIG_FILE=" + noFonts.string()});

  // The file stays valid JSON and only the key is wrong. It is left so, which means that the cases
  // below also expect a fault in the package to be reported before the key is tried.
  std::ofstream(package / "assets/Data/Data.bytes")
      << R"({"DBKey": "x')" << std::string(64, 'f') << R"('"})";
  ExpectRefusal("the key does not open");

  for (const char* file : {"sprites/hand.svg", "orvu/master/prd/version.json.encrypted.zip",
                           "orvu/master/prd/" PELLOW_VERSION "_and_game.json.encrypted.zip",
                           "shaders/lit.frag", "vto/terms.html", "files.txt"}) {
    // Moved within the same folder tree and put back after the check, so only one file is missing
    // at a time.
    fs::rename(package / file, prefix.Path() / "aside");
    ExpectRefusal("package is missing: " + (package / file).string());
    fs::rename(prefix.Path() / "aside", package / file);
  }

  // Its owner may read any file; where the tests run as root, someone else has to read the list.
  const fs::path listing = package / "files.txt";
  fs::permissions(listing, fs::perms::none);
  if (geteuid() == 0) {
    computer.RunAsNobody(prefix.Path());
    // The other user must be able to pass through the folder to reach the game in it.
    fs::permissions(prefix.Path(), fs::perms::others_exec, fs::perm_options::add);
  }
  ExpectRefusal("package cannot be read: " + listing.string());

  // Comes last, because nothing puts the package back.
  fs::remove_all(package);
  ExpectRefusal("package is missing");
}

TEST_F(InstalledGame, EndsTheBoxThatSaysWhyItCannotStartWithItself) {
  ASSERT_EQ(computer.Close(*running), 0);
  fs::remove(prefix.Path() / "lib/pellow/package/vto/terms.html");
  const int width = computer.desktop.Size().x;
  // The box is all that the screen shows.
  const auto isShown = [&] { return std::ranges::max(computer.desktop.Picture()) > 0; };
  // Looks at the first and the last pixel of each row. With a width of 4, the second row is
  // checked at 4 and 7. A lit pixel there means that the box touches or passes the edge.
  const auto fits = [&] {
    const std::vector<uint32_t> picture = computer.desktop.Picture();
    for (size_t row = 0; row < picture.size(); row += width) {
      if (picture[row] || picture[row + width - 1]) return false;
    }
    return true;
  };

  struct Ending {
    int signal;
    bool toBox;  ///< Else to the game.
    int status;
  };
  // A signal that can be handled gives the status of any refusal. SIGKILL cannot be, so the game
  // ends with 128 + 9 = 137 and has no chance to close the box, which must end all the same.
  for (const auto [signal, toBox, status] :
       {Ending{SIGTERM, false, 1}, Ending{SIGINT, false, 1}, Ending{SIGTERM, true, 1},
        Ending{SIGINT, true, 1}, Ending{SIGKILL, false, 128 + SIGKILL}}) {
    SCOPED_TRACE(fmt::format("signal {} to the {}", signal, toBox ? "box" : "game"));
    const auto game = computer.Start();
    pid_t box = 0;
    // Keeps the id of the box while the game is still its parent; once the game has ended, it
    // could no longer be found this way.
    Computer::Await(*game, "the box", [&] { return (box = ChildOf(game->Id())) && isShown(); });
    EXPECT_TRUE(fits()) << "the long line is not wrapped to fit the screen";

    kill(toBox ? box : game->Id(), signal);
    EXPECT_EQ(game->Wait(), status);
    EXPECT_THAT(game->Errors(), testing::MatchesRegex("pellow: [^\n]*terms.html\n"));
    // The box is no child of the test, which therefore cannot wait for it and looks at its state
    // instead.
    WaitFor("the box to end", [&] { return HasEnded(box); });
  }
}

}  // namespace
}  // namespace pellow::test
