#include "search/board.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/strings.h"

namespace pellow::tools {
namespace {

/// Which nuts of a bolt are alike, whatever their colours: "0020" for red, red, blue, red.
std::string Pattern(const std::vector<int>& bolt) {
  std::string pattern;
  for (const int color : bolt) {
    pattern += std::to_string(std::ranges::find(bolt, color) - bolt.begin());
  }
  return pattern;
}

}  // namespace

Board ParseBoard(std::string_view text, int capacity) {
  std::vector<std::vector<int>> bolts, marks;
  for (const std::string& bolt : engine::Split(text, '|')) {
    auto& nuts = bolts.emplace_back();
    auto& marked = marks.emplace_back();
    for (const char letter : bolt) {
      if (letter == '-') {
        marked.at(marked.size() - 1) = 1;
      } else {
        nuts.push_back(letter - '0');
        marked.push_back(0);
      }
    }
  }
  return StageSetup::SetUp(capacity, 0, bolts, &marks, false, false);
}

// Each colour is named after the places where its nuts sit, which no renaming changes.
std::string Fingerprint(const Board& board) {
  std::map<int, std::multiset<std::string>> places;
  for (const auto& bolt : board.bolts) {
    for (size_t height = 0; height < bolt.size(); ++height) {
      places[bolt[height]].insert(fmt::format("{}@{}", Pattern(bolt), height));
    }
  }

  std::multiset<std::string> lines;
  for (const auto& bolt : board.bolts) {
    std::string line;
    for (const int color : bolt) line += fmt::format("({})", fmt::join(places[color], " "));
    lines.insert(line);
  }
  return fmt::to_string(fmt::join(lines, "\n"));
}

}  // namespace pellow::tools
