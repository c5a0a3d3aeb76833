// Kills a process at a chosen step of its writing to a folder. A step is the making, the changing
// or the removal of one file, so the moments are the same on a fast machine and on a slow one, and
// they are those at which something can be lost.
#pragma once

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <thread>

namespace pellow::test {

class Tripwire {
 public:
  static constexpr int kNever = -1;

  /// Counts from now on; the folder must exist.
  Tripwire(const std::filesystem::path& folder, int step) : _step(step) {
    if (inotify_add_watch(_watch, folder.c_str(), IN_CREATE | IN_MODIFY | IN_DELETE) < 0) {
      throw std::runtime_error("cannot watch " + folder.string());
    }
  }
  ~Tripwire() {
    Disarm();
    close(_watch);
  }

  void Arm(pid_t process) {
    _thread = std::jthread([this, process](std::stop_token stop) {
      for (pollfd waiting{_watch, POLLIN}; poll(&waiting, 1, 10) > 0 || !stop.stop_requested();) {
        if (CountSteps()) return static_cast<void>(kill(process, SIGKILL));
      }
    });
  }

  /// Gives the number of steps that there were.
  int Disarm() {
    _thread = {};
    return _steps;
  }

 private:
  /// Returns whether the chosen one has come.
  bool CountSteps() {
    alignas(inotify_event) char buffer[4096];
    const ssize_t size = read(_watch, buffer, sizeof buffer);
    for (ssize_t at = 0; at < size;) {
      const auto& event = *reinterpret_cast<const inotify_event*>(buffer + at);
      at += sizeof event + event.len;
      const std::pair<uint32_t, std::string> step(event.mask, event.len > 0 ? event.name : "");
      if (std::exchange(_latest, step) != step && ++_steps == _step) return true;
    }
    return false;
  }

  const int _watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  const int _step;
  int _steps = 0;
  std::pair<uint32_t, std::string> _latest;
  std::jthread _thread;
};

}  // namespace pellow::test
