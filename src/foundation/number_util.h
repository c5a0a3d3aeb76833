// Large counts in few letters.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/prelude.h"

namespace pellow {

namespace NumberUtil {
/// 999, 1.00k, 12.3k, 123k, 1.00M.
std::string Shorten(double value);
/// Three significant digits, padded with zeros to four characters where there is room.
std::string To4Letters(double value);
}  // namespace NumberUtil

namespace FloatExtensions {
/// 999, 1.5K, 1.23M, and on to "ac".
std::string ToFloatString(float num);
}  // namespace FloatExtensions

namespace LongExtensions {
std::string ToUnitString(int64_t num);
}

}  // namespace pellow
