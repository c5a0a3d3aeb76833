/*
 * Shortens numbers in two styles: Shorten aims at a steady width of digits, WithUnit at at most
 * two decimals without padding.
 */
#include "foundation/number_util.h"

#include <cmath>

#include "engine/core/format.h"

namespace pellow {
namespace {

/// Halves go to the even neighbour.
bool RoundsBelowThousand(double value) { return std::nearbyint(value) < 1000; }

template <class Number>
std::string WithUnit(Number number) {
  // Numbers below 1000, and so all negative ones, keep this plain text.
  std::string text = Format("{0}", number);
  double unit = 1;
  for (const char* suffix : {"K", "M", "B", "T", "aa", "ab", "ac"}) {
    unit *= 1000;
    // Each unit reached overwrites the text, so the largest wins: 1,500,000 is first 1500K, then
    // 1.5M.
    if (number >= unit) text = Format("{0:0.##}{1}", number / unit, suffix);
  }
  return text;
}

}  // namespace

std::string NumberUtil::Shorten(double value) {
  if (value < 0) return "-" + Shorten(-value);
  if (RoundsBelowThousand(value)) return Format("{0:F0}", value);

  double divisor = 1;
  for (const char* suffix : {"k", "M", "B", "T"}) {
    divisor *= 1000;
    // The test uses the rounded value, so 999,700 skips "k", where it would round to 1000, and
    // becomes 1.00M.
    if (RoundsBelowThousand(value / divisor)) return To4Letters(value / divisor) + suffix;
  }
  return To4Letters(value);
}

std::string NumberUtil::To4Letters(double value) {
  const std::string text = Format("{0:g3}", value);
  if (text.size() == 1) return text + ".00";
  if (text.size() == 2) return text + ".0";
  // "1.5" becomes "1.50", while "123" has no point and stays.
  return text.size() == 3 && text.find('.') != text.npos ? text + "0" : text;
}

std::string FloatExtensions::ToFloatString(float num) { return WithUnit(num); }
std::string LongExtensions::ToUnitString(int64_t num) { return WithUnit(num); }

}  // namespace pellow
