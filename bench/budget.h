// How a benchmark hands in a figure: beside the budget that it has to keep.
#pragma once

#include <string_view>
#include <vector>

namespace pellow::bench {

void ReportAtMost(std::string_view what, double measured, double budget, std::string_view unit);
void ReportAtLeast(std::string_view what, double measured, double budget, std::string_view unit);

/// The sample below which `fraction` of them lie: 0.5 gives the median.
double Percentile(std::vector<double> samples, double fraction);

}  // namespace pellow::bench
