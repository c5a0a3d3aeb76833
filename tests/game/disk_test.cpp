// The real executable on a disk that takes no more: the player is told once, plays on, and loses
// nothing of that play once the disk takes writes again.
#include <gmock/gmock.h>
#include <sys/mount.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/format.h"
#include "engine/io/files.h"
#include "foundation/popup_manager.h"
#include "game/stored_game.h"
#include "game/twin.h"
#include "publisher/publisher.h"
#include "support/full_disk.h"

namespace pellow::test {
namespace {

namespace fs = std::filesystem;

constexpr glm::ivec2 kScreen{180, 320};
constexpr int kCapacity = 4;  // Of the bolts of EndlessGame().
constexpr uid_t kNobody = 65534;

class RefusedWrites : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(computer.DataDir());
    tools::Publish(EndlessGame(), "prd", host.Path());
    settings = {"--master-url", "file://" + host.Path().string()};

    Game twin({.masterUrl = settings.back(), .screen = kScreen});
    twin.WaitForInput();
    play = FaceOfPlayButton(twin);
    Scenes::Load(GlobalSceneName::InGame);
    twin.WaitForInput();
    {
      const FullDisk full(0);
      twin.WinStage();
    }
    // The warning waits until the result has played, which would cover it.
    twin.FinishResult();
    twin.StepUntil([] { return QXPopupManager::I()->PopupCount() > 0; });
    ok = FaceOf(twin, "Yes");

    // On a busy machine a click can reach the game long after it was made, when the warning has
    // come up in the meantime: it must not answer the warning before anyone has seen it.
    // Of each bolt's places, the one farthest from the warning's answer is clicked.
    const Rect answer = twin.Find("Yes").Get<RectTransform>().ScreenRect();
    for (const int bolt : {0, 1}) {
      std::vector<Vec2> places;
      for (int slot = 0; slot < kCapacity; ++slot) places.push_back(twin.BoltPoint(bolt, slot));
      const Vec2 place = *std::ranges::max_element(
          places, {}, [&](Vec2 place) { return glm::distance(place, answer.Center()); });
      ASSERT_FALSE(answer.Contains(place)) << "the warning's answer covers bolt " << bolt;
      bolts.push_back(place);
    }
  }

  int Count(const char* event, int stage) const {
    return computer.CountEvents(Format("{0}:{1:0000}", event, stage));
  }

  /// Plays the stored stage to its win, from Home or from the stage itself.
  void Win(Process& game, int stage) const {
    const int clears = Count("Clear", stage);
    Computer::Await(game, Format("the win of stage {0}", stage), [&] {
      computer.desktop.Click({play});
      computer.desktop.Click(bolts);
      return Count("Clear", stage) > clears;
    });
  }

  void AwaitTheOnlyWarning(Process& game) const {
    Computer::Await(game, "the warning", [&] { return ShowsMainButton(computer, ok); });
    computer.desktop.Click({ok});
    Computer::Await(game, "the warning to go", [&] { return !ShowsMainButton(computer, ok); });
  }

  /// What the player has, as the file holds it: the stage, the win streak and a mission count.
  std::string Progress() const {
    return Query(computer.DataDir(),
                 "SELECT current_stage_num FROM player_info;"
                 "SELECT count FROM player_consecutive_clear_count;"
                 "SELECT total_count FROM player_mission_key WHERE mission_key = 'clear_stage';");
  }

  Computer computer{PELLOW_GAME, kScreen};
  TempDir host;
  Words settings;
  std::vector<Vec2> bolts;
  Vec2 play, ok;
};

/// A small disk of its own in place of the data folder, for as long as this lives.
class SmallDisk {
 public:
  explicit SmallDisk(const fs::path& folder) : _folder(folder) {
    _isMounted = mount("pellow", folder.c_str(), "tmpfs", 0, "size=32m,mode=0700") == 0;
  }
  ~SmallDisk() {
    if (_isMounted) umount2(_folder.c_str(), MNT_DETACH);
  }

  bool IsMounted() const { return _isMounted; }

  /// Takes up every byte that is left.
  void Fill() const {
    std::ofstream filler(_folder / "filler", std::ios::binary);
    const std::string block(1 << 16, 'f');
    while (filler.write(block.data(), block.size())) {
    }
  }
  void Free() const { fs::remove(_folder / "filler"); }

 private:
  fs::path _folder;
  bool _isMounted = false;
};

TEST_F(RefusedWrites, OnAFullDiskAreToldAndMadeGoodOnceThereIsSpace) {
  const SmallDisk disk(computer.DataDir());
  if (!disk.IsMounted()) GTEST_SKIP() << "this user may not mount a disk";

  const auto game = computer.Start(settings);
  Win(*game, 1);
  disk.Fill();
  // Nothing can be written now, not even the analytics, so the warning says that the win came.
  Computer::Await(*game, "the warning", [&] {
    computer.desktop.Click(bolts);
    return ShowsMainButton(computer, ok);
  });
  disk.Free();
  AwaitTheOnlyWarning(*game);
  Win(*game, 3);
  EXPECT_EQ(computer.Close(*game), 0);
  EXPECT_EQ(Progress(), "4\n3\n3\n");
}

TEST_F(RefusedWrites, ToAReadOnlyDatabaseAreToldAndMadeGoodOnceItCanBeWritten) {
  // The owner of the file is the only one whom its mode can stop.
  if (geteuid() == 0) {
    // The build may lie where the user nobody cannot reach it, in root's home say: that user plays
    // a copy of the game, installed beside the master data that it reads.
    Process::Run({PELLOW_CMAKE, "--install", fs::path(PELLOW_GAME).parent_path(), "--prefix",
                  host.Path() / "game"});
    fs::permissions(host.Path(), fs::perms::others_read | fs::perms::others_exec,
                    fs::perm_options::add);
    computer.executable = host.Path() / "game/lib/pellow/pellow";
    computer.RunAsNobody(host.Path());
    // Its home, and the folders in it down to the data folder.
    for (fs::path folder = computer.DataDir(); folder.has_relative_path();
         folder = folder.parent_path()) {
      if (chown(folder.c_str(), kNobody, kNobody) != 0) GTEST_SKIP() << "nobody can have no home";
      if (folder.filename().string().starts_with("pellow-")) break;
    }
  }

  auto game = computer.Start(settings);
  Win(*game, 1);
  ASSERT_EQ(computer.Close(*game), 0);
  const fs::path file = computer.DataDir() / "tmp.png";
  fs::permissions(file, fs::perms::owner_read);

  game = computer.Start(settings);
  AwaitTheOnlyWarning(*game);  // Already the start is not stored.
  Win(*game, 2);
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  Win(*game, 3);
  EXPECT_EQ(computer.Close(*game), 0);
  EXPECT_EQ(Progress(), "4\n3\n3\n");
}

}  // namespace
}  // namespace pellow::test
