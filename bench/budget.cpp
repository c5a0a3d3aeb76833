#include "budget.h"

#include <fmt/core.h>

#include <algorithm>

namespace pellow::bench {
namespace {

void Report(std::string_view what, double measured, std::string_view relation, double budget,
            std::string_view unit, bool kept) {
  fmt::print("{:<48}{:>12.{}f} {:<14}{} {:<10.6g}{}\n", what, measured, measured < 1000 ? 2 : 0,
             unit, relation, budget, kept ? "ok" : "MISSED");
}

}  // namespace

void ReportAtMost(std::string_view what, double measured, double budget, std::string_view unit) {
  Report(what, measured, "<=", budget, unit, measured <= budget);
}

void ReportAtLeast(std::string_view what, double measured, double budget, std::string_view unit) {
  Report(what, measured, ">=", budget, unit, measured >= budget);
}

double Percentile(std::vector<double> samples, double fraction) {
  std::ranges::sort(samples);
  return samples.at(static_cast<size_t>(fraction * (samples.size() - 1)));
}

}  // namespace pellow::bench
