// The colours of the interface.
#pragma once

#include "foundation/prelude.h"

namespace pellow::templates {

/// The colours of a raised thing: its face from top to bottom, and the lip it stands on.
struct Tone {
  Color top, bottom, lip;
};

namespace palette {

inline constexpr Color kInk = Color::Hex(0x2F3B6B);    ///< Text on paper, and empty gauges.
inline constexpr Color kMuted = Color::Hex(0x7C84A0);  ///< Lesser text on paper.
inline constexpr Color kMist = Color::Hex(0xB7C3F2);   ///< Lesser text on the dark.
inline constexpr Color kSand = Color::Hex(0xF2E6CE);   ///< Rows on paper.
inline constexpr Color kNavy = Color::Hex(0x27337C);
inline constexpr Color kNight = Color::Hex(0x121942);  ///< Dimmers, covers and shadows.
inline constexpr Color kLink = Color::Hex(0x1F78E0);
inline constexpr Color kSuccess = Color::Hex(0x43C232);
inline constexpr Color kYellow = Color::Hex(0xFFDF45);

inline constexpr Tone kGreen{Color::Hex(0x92E852), Color::Hex(0x36B42C), Color::Hex(0x1E821F)};
inline constexpr Tone kBlue{Color::Hex(0x68C4FF), Color::Hex(0x2A8BF2), Color::Hex(0x1450AE)};
inline constexpr Tone kRed{Color::Hex(0xFF6E7F), Color::Hex(0xEA2E55), Color::Hex(0xAE173E)};
inline constexpr Tone kGold{Color::Hex(0xFFDB4A), Color::Hex(0xFF9E16), Color::Hex(0xC4690A)};
inline constexpr Tone kPurple{Color::Hex(0xBC86FF), Color::Hex(0x8446E6), Color::Hex(0x5829AC)};
inline constexpr Tone kGrey{Color::Hex(0xC6CCDC), Color::Hex(0x9CA4BD), Color::Hex(0x727A96)};
inline constexpr Tone kPaper{Color::Hex(0xFFFCF4), Color::Hex(0xFFF7E8), Color::Hex(0xDCCAA0)};
inline constexpr Tone kTile{Color::Hex(0xEAEFFF), Color::Hex(0xE2E9FF), Color::Hex(0xB5C1EC)};

}  // namespace palette
}  // namespace pellow::templates
