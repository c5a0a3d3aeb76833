// Runs each benchmark in a process of its own, because the engine and the services are process-wide
// and because memory is measured for the process. With arguments it is a plain benchmark program:
// --benchmark_filter=Solver runs that one here.

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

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

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) {
    benchmark::Initialize(&argc, argv);
    return benchmark::RunSpecifiedBenchmarks() > 0 ? 0 : 1;
  }

  QuietReporter names;
  Configure("--benchmark_list_tests=true");
  benchmark::RunSpecifiedBenchmarks(&names);

  bool finished = true;
  for (std::string name; std::getline(names.text, name);) finished &= RunInOwnProcess(name);
  return finished ? 0 : 1;
}
