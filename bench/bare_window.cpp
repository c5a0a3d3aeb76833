/*
 * Runs pellow_bare as a child process and talks to it in raw bytes over two pipes. The constructor
 * starts it with its standard input and output on those pipes. A call of Frames then writes one
 * request and blocks until a double for each frame has come back, so the caller does nothing of
 * its own while the child draws. The destructor closes the pipes and waits for the child to end.
 */
#include "bare_window.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "engine/core/format.h"
#include "engine/io/files.h"

extern char** environ;

namespace pellow::bench {
namespace {

/// As pellow_bare reads it.
struct Request {
  // The struct crosses the pipe as plain memory, so the order and types of its fields must stay
  // the same as in the child's own Request.
  int triangles = 0;
  float litShare = 0;
  int frames = 0;
};

/// Returns false at the end of the pipe.
bool Read(int from, void* into, size_t size) {
  // A pipe may hand over fewer bytes than were asked for, so the loop goes on from where the last
  // read stopped.
  for (auto* at = static_cast<char*>(into); size > 0;) {
    const ssize_t read = ::read(from, at, size);
    if (read <= 0) return false;
    at += read;
    size -= read;
  }
  return true;
}

void WriteAll(int to, const void* from, size_t size) {
  for (auto* at = static_cast<const char*>(from); size > 0;) {
    const ssize_t written = ::write(to, at, size);
    if (written <= 0) throw std::runtime_error("the bare window has gone");
    at += written;
    size -= written;
  }
}

}  // namespace

BareWindow::BareWindow(glm::ivec2 size) {
  int requests[2], replies[2];
  // The copies that dup2 makes in the child lose O_CLOEXEC, while the original ends close there.
  // Otherwise the child would hold the writing end of its own input, never see that input end, and
  // keep the destructor waiting.
  if (pipe2(requests, O_CLOEXEC) != 0 || pipe2(replies, O_CLOEXEC) != 0) {
    throw std::runtime_error("no pipe for the bare window");
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, requests[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, replies[1], STDOUT_FILENO);
  std::string program = (engine::ExecutableDir() / "pellow_bare").string();
  std::string serve = "--serve", window = engine::Format("--window={0}x{1}", size.x, size.y);
  char* arguments[] = {program.data(), serve.data(), window.data(), nullptr};
  const int failed = posix_spawn(&_program, program.c_str(), &actions, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&actions);
  // The child's ends have to be closed here too: while this process held the writing end of the
  // replies, a read would not notice that the child had died.
  close(requests[0]);
  close(replies[1]);
  _requests = requests[1];
  _replies = replies[0];
  if (failed) throw std::runtime_error(program + " cannot be started");
}

BareWindow::~BareWindow() {
  // Closing the pipe ends the program as a request for no frames does, even if it is gone already.
  close(_requests);
  close(_replies);
  if (_program > 0) waitpid(_program, nullptr, 0);
}

std::vector<double> BareWindow::Frames(BareScene scene, int frames) {
  const Request request{scene.triangles, scene.litShare, frames};
  WriteAll(_requests, &request, sizeof request);
  // The reply has no header, only 8 bytes a frame, so 50 frames make 400 bytes. Asking for no
  // frames gives an empty vector but ends the child, so it can only be the last request.
  std::vector<double> milliseconds(frames);
  if (!Read(_replies, milliseconds.data(), milliseconds.size() * sizeof(double))) {
    throw std::runtime_error("the bare window has gone");
  }
  return milliseconds;
}

}  // namespace pellow::bench
