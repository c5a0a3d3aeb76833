/*
 * Starts a program by fork and exec, with files in a temporary folder as its standard streams, so
 * that its output can be read at any moment without a pipe that might fill up. ExitStatus collects
 * the ended child and remembers the result, because the system hands it out only once. Wait polls
 * it, Run builds on Wait, and the destructor asks it whether there is still something to kill.
 */
#include "real/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <thread>

#include "engine/io/files.h"

namespace pellow::test {
namespace {

constexpr std::chrono::minutes kPatience{3};
constexpr std::chrono::milliseconds kPollInterval{5};

// The pointers borrow from `words`, which must stay alive and unchanged while they are used. The
// null at the end is how exec finds the end of the list.
std::vector<char*> Pointers(const Words& words) {
  std::vector<char*> pointers;
  for (const std::string& word : words) pointers.push_back(const_cast<char*>(word.c_str()));
  pointers.push_back(nullptr);
  return pointers;
}

void Redirect(int stream, const std::filesystem::path& file) {
  // The opened descriptor closes at exec, but the copy that dup2 makes does not inherit that flag
  // and stays. An input file that is created here is empty, so a program that reads it meets the
  // end at once.
  dup2(open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600), stream);
}

}  // namespace

void WaitFor(const std::string& what, const std::function<bool()>& isTrue) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  // The condition is tried before the clock is read, so it gets at least one chance, and one that
  // comes true late still counts.
  while (!isTrue()) {
    if (std::chrono::steady_clock::now() > deadline) {
      throw std::runtime_error("waited in vain for " + what);
    }
    std::this_thread::sleep_for(kPollInterval);
  }
}

Process::Process(const Words& command, Words environment) {
  if (const char* path = std::getenv("PATH")) environment.push_back(std::string("PATH=") + path);
  // Built before the fork, as are the paths: the child of a process with several threads must not
  // allocate, since another thread may have held the lock at that moment.
  const std::vector<char*> arguments = Pointers(command), variables = Pointers(environment);
  const std::filesystem::path input = _streams.Path() / "input",
                              output = _streams.Path() / "output",
                              errors = _streams.Path() / "errors";
  _id = fork();
  if (_id < 0) throw std::runtime_error("cannot start " + command.front());
  if (_id > 0) return;

  prctl(PR_SET_PDEATHSIG, SIGKILL);
  Redirect(STDIN_FILENO, input);
  Redirect(STDOUT_FILENO, output);
  Redirect(STDERR_FILENO, errors);
  execvpe(arguments.front(), arguments.data(), variables.data());
  // Reached only when exec has failed. The message lands in the errors file, and 127 is the
  // shell's status for a command not found. _exit leaves the buffers and exit handlers copied from
  // the parent alone.
  perror(arguments.front());
  _exit(127);
}

Process::~Process() {
  // Once the child has been collected its id may belong to another process, which must not be
  // killed.
  if (ExitStatus()) return;
  kill(_id, SIGKILL);
  waitpid(_id, nullptr, 0);
}

std::string Process::Run(const Words& command, const Words& environment) {
  Process process(command, environment);
  if (process.Wait() != 0) throw std::runtime_error(command.front() + ": " + process.Errors());
  return process.Output();
}

std::optional<int> Process::ExitStatus() {
  // With WNOHANG, waitpid gives 0 while the child runs, which leaves the status empty. A kill by
  // SIGKILL, number 9, reads as 137.
  if (int status = 0; !_status && waitpid(_id, &status, WNOHANG) == _id) {
    _status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return _status;
}

int Process::Wait() {
  WaitFor("a program to end", [this] { return ExitStatus().has_value(); });
  return *_status;
}

std::string Process::Output() const {
  return engine::ReadFile(_streams.Path() / "output").value_or("");
}

std::string Process::Errors() const {
  return engine::ReadFile(_streams.Path() / "errors").value_or("");
}

}  // namespace pellow::test
