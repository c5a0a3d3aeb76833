// Runs each benchmark in a process of its own, because the engine and the services are process-wide
// and because memory is measured for the process, and ends with how many budgets were met: it fails
// when one was missed. With arguments it is a plain benchmark program: --benchmark_filter=Solver
// runs that one here. --bare-window, with --window=WxH and --triangles=N, is the bare window that
// the launches are held against.

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "bare_window.h"
#include "budget.h"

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

bool RunInOwnProcess(const std::string& name) {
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

int RunBareWindow(int argc, char** argv) {
  glm::ivec2 size{540, 960};
  int triangles = 0;
  for (std::string_view argument : std::vector<std::string_view>(argv + 1, argv + argc)) {
    if (argument.starts_with("--window=")) {
      std::sscanf(argument.data(), "--window=%dx%d", &size.x, &size.y);
    } else if (argument.starts_with("--triangles=")) {
      std::sscanf(argument.data(), "--triangles=%d", &triangles);
    }
  }
  return pellow::bench::RunBareWindow(size, triangles);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string_view(argv[1]) == "--bare-window") return RunBareWindow(argc, argv);
  if (argc > 1) {
    benchmark::Initialize(&argc, argv);
    return benchmark::RunSpecifiedBenchmarks() > 0 ? 0 : 1;
  }

  QuietReporter names;
  Configure("--benchmark_list_tests=true");
  benchmark::RunSpecifiedBenchmarks(&names);

  const pellow::bench::Tally& budgets = pellow::bench::Budgets();  // Before the first fork.
  bool finished = true;
  for (std::string name; std::getline(names.text, name);) finished &= RunInOwnProcess(name);
  std::printf("\n%d of %d budgets met\n", budgets.kept, budgets.reported);
  return finished && budgets.kept == budgets.reported ? 0 : 1;
}
