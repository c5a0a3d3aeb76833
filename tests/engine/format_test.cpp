/*
 * Checks three text helpers by comparing results with literals: numbered placeholders with number
 * formats, colour codes and names, and UTF-8 decoding and encoding. Bad placeholders throw, a bad
 * colour gives no value, and damaged UTF-8 is replaced by a mark.
 */
#include "engine/core/format.h"

#include <gtest/gtest.h>

#include "engine/core/color.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

TEST(Format, WritesNumberedPlaceholders) {
  const std::pair<std::string, std::string> cases[] = {
      {Format("Start:{0:0000}", 7), "Start:0007"},
      {Format("{0:0000} {1:00}", 12345, -3), "12345 -03"},
      {Format("Stage/{0:00}", std::string("5")), "Stage/5"},
      {Format("{1}_{0} {{0}}", 1.5f, "a"), "a_1.5 {0}"},
      {Format("{0:0.##} {1:0.##} {2:0.##}", 1.0, 1.256, 0.5), "1 1.26 0.5"},
      {Format("{0:F0} {1:F1} {2:D2}", 2.5, -0.04, 4), "3 0.0 04"},
      {Format("{0:g3} {1:g3} {2:g3}", 1.234, 123.456, 1.0), "1.23 123 1"},
  };
  // Halves are rounded away from zero, so 2.5 gives 3, and a negative value that rounds to zero
  // loses its sign. Zeros in a format are a minimum width, so 12345 keeps its five digits.
  for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
  EXPECT_THROW(Format("{1}", 0), std::invalid_argument);
  EXPECT_THROW(Format("{0", 0), std::invalid_argument);
}

TEST(Color, ParsesCodesAndNames) {
  EXPECT_EQ(ParseColor("#F00D23"), Color::Hex(0xF00D23));
  EXPECT_EQ(ParseColor("#f0a"), Color::Hex(0xFF00AA));
  EXPECT_EQ(ParseColor("#00000000"), kTransparent);
  EXPECT_EQ(ParseColor("White"), kWhite);
  // "#-10000" has the length of a good code, so a length check followed by a number parser that
  // accepts signs would let it pass.
  for (const char* bad : {"", "#", "#12345", "#GG0000", "#-10000", "F00D23"}) {
    EXPECT_FALSE(ParseColor(bad)) << bad;
  }
}

TEST(Strings, Utf8SurvivesTheRoundTripAndDamageIsMarked) {
  EXPECT_EQ(DecodeUtf8("aéあ😀"), U"aéあ😀");
  EXPECT_EQ(EncodeUtf8(U"aéあ😀"), "aéあ😀");
  // The first two bytes begin a character of three, cut off by the z, which must survive. The last
  // two are an overlong form of zero. Each damaged pair yields one mark.
  EXPECT_EQ(DecodeUtf8("\xE3\x81z\xC0\x80"), U"\uFFFDz\uFFFD");
}

}  // namespace
}  // namespace engine
