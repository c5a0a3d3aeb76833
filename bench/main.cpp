// Runs each benchmark in a process of its own, because the engine and the services are process-wide
// and because memory is measured for the process, and ends with how many budgets were met: it fails
// when one was missed. With arguments it is a plain benchmark program: --benchmark_filter=Solver
// runs that one here.

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "budget.h"
#include "support/temp_dir.h"

namespace {

/// Keeps the library's own table off the screen: the budget lines are the report.
class QuietReporter : public benchmark::ConsoleReporter {
 public:
  QuietReporter() {
    SetOutputStream(&text);
    SetErrorStream(&text);
  }
  std::stringstream text;
};

void Configure(std::string flag) {
  char program[] = "pellow_bench";
  char* arguments[] = {program, flag.data()};
  int count = 2;
  benchmark::Initialize(&count, arguments);
}

/// What each benchmark does while it works, since some take a minute or more before they report.
std::string WhatItMeasures(const std::string& name) {
  static const std::map<std::string, std::string, std::less<>> kWhat = {
      {"BoardFrame", "frames of a board of 72 nuts, in turns with the bare window"},
      {"BoardFrameWithHeaviestSkin", "the same board in the skin with the most triangles"},
      {"SavingARow", "the database: filling it, reading the stored master, saving rows"},
      {"Launches", "five first and later launches of the game, in turns with the bare one"},
      {"Minimized", "the game minimised, for six seconds"},
      {"Memory", "the memory while the game wins 328 stages, a minute or two"},
      {"SolverAtItsLimit", "the solver and a plain search, seven turns each"},
      {"StageFrame", "frames of the largest stage while it is played"},
      {"ResultFrame", "frames of the result popup"},
      {"StageLogic", "the logic of frames without drawing, over five plays"},
      {"StageChange", "twenty changes from one stage to the next"},
  };
  const std::string bare = name.substr(0, name.find('/'));
  const auto found = kWhat.find(bare);
  return found == kWhat.end() ? bare : found->second;
}

/// XDG_RUNTIME_DIR, as a desktop session gives it, where there is none: without one the sound
/// library makes a folder of its own in the temporary folder, which would outlive the run.
std::unique_ptr<pellow::test::TempDir> GiveRuntimeFolder() {
  if (std::getenv("XDG_RUNTIME_DIR")) return nullptr;
  auto folder = std::make_unique<pellow::test::TempDir>();
  std::filesystem::permissions(folder->Path(), std::filesystem::perms::owner_all);
  setenv("XDG_RUNTIME_DIR", folder->Path().c_str(), 1);
  return folder;
}

bool RunInOwnProcess(const std::string& name) {
  std::printf("(measuring %s)\n", WhatItMeasures(name).c_str());
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    QuietReporter reporter;
    Configure("--benchmark_list_tests=false");
    benchmark::RunSpecifiedBenchmarks(&reporter, "^" + name + "$");
    std::exit(0);
  }
  int status = -1;
  waitpid(child, &status, 0);
  if (status != 0) std::printf("%s did not finish\n", name.c_str());
  return status == 0;
}

}  // namespace

int main(int argc, char** argv) {
  const auto runtimeFolder = GiveRuntimeFolder();
  if (argc > 1) {
    benchmark::Initialize(&argc, argv);
    return benchmark::RunSpecifiedBenchmarks() > 0 ? 0 : 1;
  }

  QuietReporter names;
  Configure("--benchmark_list_tests=true");
  benchmark::RunSpecifiedBenchmarks(&names);

  const pellow::bench::Tally& budgets = pellow::bench::TallyOfBudgets();  // Before the first fork.
  bool finished = true;
  for (std::string name; std::getline(names.text, name);) finished &= RunInOwnProcess(name);
  std::printf("\n%d of %d budgets met\n", budgets.kept, budgets.reported);
  return finished && budgets.kept == budgets.reported ? 0 : 1;
}
