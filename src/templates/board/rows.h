// How the bolts of a board are shared out over its rows. The layouts are built from this, and the
// dealer needs it because a plate may only join two bolts of one row.
#pragma once

#include <algorithm>
#include <vector>

namespace pellow::templates {

/// Top row first. The bolt that a booster adds is not counted; it joins the last row.
inline std::vector<int> RowCounts(int capacity, int bolts) {
  if (bolts <= 3) return {bolts};
  // Three rows of long bolts would be smaller on the screen than two wide ones.
  if (bolts <= 7 || capacity > 4) return {(bolts + 1) / 2, bolts / 2};
  const int last = std::min(bolts - 6, 3), others = bolts - last;
  return {(others + 1) / 2, others / 2, last};
}

}  // namespace pellow::templates
