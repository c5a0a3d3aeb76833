// A player's computer: a desktop, and a home folder in which the real executable keeps its data.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "real/desktop.h"

namespace pellow::test {

class Computer {
 public:
  /// Small, because the software renderers of several tests share the processors.
  static constexpr glm::ivec2 kScreen{360, 640};

  explicit Computer(std::filesystem::path game, glm::ivec2 screen = kScreen);

  /// The window fills the screen. Entries of `environment` win over the computer's own.
  std::unique_ptr<Process> Start(const Words& settings = {}, Words environment = {}) const;
  /// From now on the game runs as the user nobody, through a script that is written into `folder`.
  void RunAsNobody(const std::filesystem::path& folder);
  /// Closes whatever window the game shows or is about to show, and gives its exit status.
  int Close(Process& game) const;
  /// WaitFor(), but throws at once when the game ends.
  static void Await(Process& game, const std::string& what, const std::function<bool()>& isTrue);

  std::filesystem::path DataDir() const { return _home.Path() / ".local/share/pellow"; }
  /// How often an analytics event of this name has been written there.
  int CountEvents(const std::string& name) const;

  std::filesystem::path executable;
  Desktop desktop;

 private:
  TempDir _home;
  /// XDG_RUNTIME_DIR, as a desktop session gives it. Without one, the sound library makes a folder
  /// of its own in the temporary folder, which would outlive the computer.
  TempDir _runtime;
};

}  // namespace pellow::test
