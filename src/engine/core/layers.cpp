/*
 * Gives each name the index of its place in a list that only grows, so a layer keeps its number
 * while the process runs.
 */
#include "engine/core/layers.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

Layer LayerNamed(std::string_view name) {
  static std::vector<std::string> names{"Default"};
  const size_t index = std::ranges::find(names, name) - names.begin();
  // Reached only by an unknown name once all 32 mask bits are taken; known names are still found.
  if (index == std::numeric_limits<LayerMask>::digits) throw std::length_error("too many layers");
  if (index == names.size()) names.emplace_back(name);
  return static_cast<Layer>(index);
}

}  // namespace engine
