// Large counts in few letters.
#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "foundation/prelude.h"

namespace pellow {

namespace NumberUtil {
/// 999, 1.00k, 12.3k, 123k, 1.00M.
std::string Shorten(double value);
/// Three significant digits, padded with zeros to four characters where there is room.
std::string To4Letters(double value);
/// The sum, which stops at the ends of the range instead of overflowing.
inline int AddCapped(int a, int b) {
  return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, INT_MIN, INT_MAX));
}
}  // namespace NumberUtil

namespace FloatExtensions {
/// 999, 1.5K, 1.23M, and on to "ac".
std::string ToFloatString(float num);
}  // namespace FloatExtensions

namespace LongExtensions {
std::string ToUnitString(int64_t num);
}

}  // namespace pellow
