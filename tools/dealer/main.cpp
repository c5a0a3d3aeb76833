// The stage dealer: deals every stage of the plan, and writes the stage tables and the picture of
// the difficulty curve. `make stages` runs it on the repository's own content.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>

#include "dealer/curve.h"
#include "dealer/dealer.h"
#include "dealer/stage_tables.h"

namespace {

void Write(const std::filesystem::path& path, std::string_view text) {
  std::ofstream file(path, std::ios::binary);
  // Flushed before the test, so that an error while writing out the buffer is noticed too. A file
  // that could not be opened fails the same test.
  file << text << std::flush;
  if (!file) throw std::runtime_error(fmt::format("cannot write {}", path.string()));
}

}  // namespace

int main(int argc, char** argv) {
  using namespace pellow::tools;

  std::filesystem::path masterDir, curveFile;
  DealOptions options;
  CLI::App command("Deals the stages of Pellow.");
  command.add_option("master", masterDir, "The folder of the master tables")
      ->required()
      ->check(CLI::ExistingDirectory);
  command.add_option("--curve", curveFile, "Where to draw the difficulty curve, as SVG");
  command.add_option("--seed", options.seed, "Another seed deals other boards")
      ->capture_default_str();
  command.add_option("--threads", options.threads, "Has no effect on the boards")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  // Returns from main() by itself after --help or a bad argument.
  CLI11_PARSE(command, argc, argv);

  try {
    const std::vector<StagePlan> plans = PlanStages();
    // The carriage return makes each report overwrite the last one; only the final one ends the
    // line.
    options.onProgress = [total = plans.size()](size_t done) {
      fmt::print(stderr, "\rDealt {} of {} stages{}", done, total, done == total ? "\n" : "");
    };
    const std::vector<Stage> stages = DealStages(plans, options);
    // Nothing is written until every stage is dealt, so a plan that cannot be fulfilled leaves the
    // old tables as they were.
    for (const auto& [name, text] : FormatStageTables(stages)) Write(masterDir / name, text);
    if (!curveFile.empty()) Write(curveFile, DrawCurve(stages));
  } catch (const std::exception& error) {
    // Errors from the worker threads arrive here as well, passed on by DealStages().
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
