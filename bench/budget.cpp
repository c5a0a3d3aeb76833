/*
 * Prints each measured figure on a line beside its budget and counts it in a tally that forked
 * processes share. ReportAtMost and ReportAtLeast decide which way the comparison goes, and one
 * helper does the printing and counting for both. The tally is mapped on the first call of
 * TallyOfBudgets, so the parent has to make that call before it forks, or the counts of a child
 * stay in the child.
 */
#include "budget.h"

#include <fmt/core.h>
#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <new>
#include <stdexcept>

namespace pellow::bench {
namespace {

/// Two decimals for small figures, none for large ones, so that the columns line up.
std::string Figure(double value) {
  // The inner braces take the precision from the last argument: 12.346 prints as 12.35, and 50000
  // without decimals.
  return fmt::format("{:.{}f}", value, std::abs(value) < 1000 ? 2 : 0);
}

void Report(std::string_view what, double measured, std::string_view relation, double budget,
            std::string_view unit, bool kept, std::string_view basis) {
  fmt::print("{:<48}{:>11} {:<13}{} {:<11} {:<7}{}\n", what, Figure(measured), unit, relation,
             Figure(budget), kept ? "ok" : "MISSED", basis);
  // Text left in the buffer would be printed twice if the process forked, and lost if it aborted.
  std::fflush(stdout);
  Tally& tally = TallyOfBudgets();
  // Several processes may add to these plain ints at once, and an ordinary increment could lose a
  // count.
  std::atomic_ref(tally.reported).fetch_add(1);
  if (kept) std::atomic_ref(tally.kept).fetch_add(1);
}

}  // namespace

void ReportAtMost(std::string_view what, double measured, double budget, std::string_view unit,
                  std::string_view basis) {
  // A figure equal to its budget keeps it, while a NaN compares false and counts as missed.
  Report(what, measured, "<=", budget, unit, measured <= budget, basis);
}

void ReportAtLeast(std::string_view what, double measured, double budget, std::string_view unit,
                   std::string_view basis) {
  Report(what, measured, ">=", budget, unit, measured >= budget, basis);
}

std::string TimesBare(double times, double bare, std::string_view unit) {
  return fmt::format("{:g} x bare {} {}", times, Figure(bare), unit);
}

Tally& TallyOfBudgets() {
  // In memory that a fork shares rather than copies, since each benchmark runs in a child.
  static Tally* const shared = [] {
    void* memory =
        mmap(nullptr, sizeof(Tally), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::runtime_error("no memory to share with the benchmarks");
    return new (memory) Tally;
  }();
  return *shared;
}

double Percentile(std::vector<double> samples, double fraction) {
  std::ranges::sort(samples);
  // The index is cut down, not rounded: for the median of 300 samples 0.5 * 299 = 149.5 gives 149,
  // the lower of the two middle ones. At least one sample is required.
  return samples.at(static_cast<size_t>(fraction * (samples.size() - 1)));
}

}  // namespace pellow::bench
