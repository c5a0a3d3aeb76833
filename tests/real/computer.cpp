/*
 * Plays the part of a person at a computer, with the real executable as a separate process on a
 * private screen. The constructor settles the executable and the runtime folder, and Start turns
 * them, with the home folder, into a command line and an environment. Await, Close and CountEvents
 * then see the game only from outside: by its exit status, its windows and its journal.
 * RunAsNobody swaps the executable for a script, so it matters only to a Start that comes after
 * it.
 */
#include "real/computer.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/io/files.h"

namespace pellow::test {

Computer::Computer(std::filesystem::path game, glm::ivec2 screen)
    : executable(std::move(game)), desktop(screen) {
  if (!std::filesystem::exists(executable)) {
    throw std::runtime_error(executable.string() + " has not been built; `make release` does that");
  }
  std::filesystem::permissions(_runtime.Path(), std::filesystem::perms::owner_all);
}

void Computer::RunAsNobody(const std::filesystem::path& folder) {
  const passwd* nobody = getpwnam("nobody");
  if (!nobody || chown(_runtime.Path().c_str(), nobody->pw_uid, nobody->pw_gid) != 0) {
    throw std::runtime_error("the user nobody cannot have a runtime folder");
  }
  const std::filesystem::path wrapper = folder / "as-nobody";
  // Streaming a path puts it in double quotes, so a space in it survives the shell. The stream is
  // a temporary and closes with this statement, before the script can be run. Each exec replaces
  // the program before it, so the process id and the exit status are the game's own.
  std::ofstream(wrapper)
      << "#!/bin/sh\nexec setpriv --reuid=nobody --regid=nogroup --clear-groups -- " << executable
      << " \"$@\"\n";
  std::filesystem::permissions(wrapper, std::filesystem::perms::owner_all);
  executable = wrapper;
}

std::unique_ptr<Process> Computer::Start(const Words& settings, Words environment) const {
  Words command{executable};
  command.insert(command.end(), settings.begin(), settings.end());
  // Only the bare word --window keeps the size from being added, which is --window=360x640 for the
  // usual screen.
  if (std::ranges::count(settings, "--window") == 0) {
    command.push_back(engine::Format("--window={0}x{1}", desktop.Size().x, desktop.Size().y));
  }
  // These follow the caller's entries because getenv takes the first of two with the same name.
  environment.insert(environment.end(), {desktop.Variable(), "HOME=" + _home.Path().string(),
                                         "XDG_RUNTIME_DIR=" + _runtime.Path().string(), "TZ=UTC"});
  return std::make_unique<Process>(command, environment);
}

int Computer::Close(Process& game) const {
  // The request is repeated at every poll, since the first one may come before there is a window
  // to receive it.
  WaitFor("the game to close", [&] {
    desktop.CloseWindows();
    return game.ExitStatus().has_value();
  });
  return game.Wait();
}

void Computer::Await(Process& game, const std::string& what, const std::function<bool()>& isTrue) {
  WaitFor(what, [&] {
    // Looked at before the condition, so an ended game throws even if the condition holds by then.
    if (game.ExitStatus()) throw std::runtime_error("the game ended early: " + game.Errors());
    return isTrue();
  });
}

int Computer::CountEvents(const std::string& name) const {
  // A journal that does not exist yet counts as no events.
  const std::string journal = engine::ReadFile(DataDir() / "analytics.jsonl").value_or("");
  // The closing quote keeps a name from matching a longer one that begins with it.
  const std::string field = R"("event":")" + name + '"';
  return std::ranges::count_if(engine::Split(journal, '\n'), [&](const std::string& line) {
    return line.find(field) != std::string::npos;
  });
}

}  // namespace pellow::test
