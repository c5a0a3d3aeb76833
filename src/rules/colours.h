// The colours that a piece comes in, by number: 1 to kCount, and 0 for an empty slot. The art
// paints each of them (its palette is checked against this when compiling), the checks of a master
// allow no other, the dealer deals from all of them, and the tests go through every one.
#pragma once

namespace pellow::Colours {

inline constexpr int kCount = 9;

}  // namespace pellow::Colours
