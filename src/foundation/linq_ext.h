// Picking from a sequence and cutting it up.
#pragma once

#include <algorithm>
#include <iterator>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/core/random.h"
#include "foundation/prelude.h"

namespace pellow::LinqExt {

/// A uniformly random element, or a default-made one when there is none.
template <class Sequence>
std::ranges::range_value_t<Sequence> RandomAt(const Sequence& ie) {
  const int count = static_cast<int>(std::ranges::distance(ie));
  if (count == 0) return {};
  return *std::next(std::begin(ie), Random::Range(0, count));
}

/// Views on consecutive groups of `size` elements of `list`; the last may be shorter.
template <class T>
std::vector<std::span<const T>> Chunks(const std::vector<T>& list, size_t size) {
  if (size == 0) throw std::invalid_argument("a chunk holds at least one element");
  std::vector<std::span<const T>> chunks;
  for (size_t first = 0; first < list.size(); first += size) {
    chunks.push_back(std::span(list).subspan(first, std::min(size, list.size() - first)));
  }
  return chunks;
}

}  // namespace pellow::LinqExt
