// How a benchmark hands in a figure: beside the budget that it has to keep. Every figure counts
// towards the verdict at the end of `make bench`, from whichever process of the run it comes.
#pragma once

#include <time.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace pellow::bench {

/// `basis` says what a relative budget was worked out from, and is printed after the verdict.
void ReportAtMost(std::string_view what, double measured, double budget, std::string_view unit,
                  std::string_view basis = {});
void ReportAtLeast(std::string_view what, double measured, double budget, std::string_view unit,
                   std::string_view basis = {});

/// The basis of a budget that is `times` a bare run of the same work: "1.5 x bare 10.94 ms".
std::string TimesBare(double times, double bare, std::string_view unit);

/// How many budgets have been reported, and how many of them were kept, by this process and by
/// every process that it has forked since the first call.
struct Tally {
  int reported = 0;
  int kept = 0;
};
Tally& TallyOfBudgets();

/// The processor time that `work` takes, in milliseconds, on every thread of this process: the
/// renderer's own included, and none of the time that they wait for a core.
template <class Work>
double ProcessorMilliseconds(Work&& work) {
  const auto now = [] {
    timespec time;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
  };
  const double start = now();
  work();
  return now() - start;
}

/// The milliseconds that `work` takes on the wall clock, waits for a core or the screen included.
template <class Work>
double WallMilliseconds(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

/// The sample below which `fraction` of them lie: 0.5 gives the median.
double Percentile(std::vector<double> samples, double fraction);

}  // namespace pellow::bench
