/*
 * Pins down the small helpers that other code leans on: version checks, number and enum text, list
 * cutting, local time and JSON files. Most tests are tables of inputs with exact results, chosen
 * at the edges where a rule flips. The day test sets the local clock and then moves it by stepping
 * the driver, so its checks depend on their order.
 */
#include "foundation/qx_util.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "foundation/debug_log.h"
#include "foundation/json_utility_extension.h"
#include "foundation/linq_ext.h"
#include "foundation/number_util.h"
#include "foundation/time_util.h"
#include "foundation/utility.h"
#include "support/driver.h"

namespace pellow::test {
namespace {

using namespace std::chrono;
using testing::ElementsAre;
using testing::SizeIs;

// Parts compare as numbers, so app 1.10.0 passes target 1.2.3 although it sorts lower as text. Two
// parts are still a valid target: 2.0 locks out 1.9.9. A target with one part, four parts or a
// part that is no number locks nobody out.
TEST(Version, IsComparedByNumbersAndABadTargetAsksForNothing) {
  const struct {
    const char *target, *app;
    bool unlocked;
  } cases[] = {{"1.2.3", "1.2.3", true},  {"1.2.3", "1.2.2", false}, {"1.2.3", "1.10.0", true},
               {"2.0", "1.9.9", false},   {"12", "1.0.0", true},     {"null", "1.0.0", true},
               {"", "1.0.0", true},       {"9.x.0", "1.0.0", true},  {"9.0.0-beta", "1.0.0", true},
               {"1.0.0.7", "1.0.0", true}};
  for (const auto& [target, app, unlocked] : cases) {
    EXPECT_EQ(QXUtil::IsUnlockTargetAppVer(target, app), unlocked) << target << " / " << app;
  }
}

// Three significant digits are kept, so the decimals shrink as the number grows: 1.23k, 12.0k,
// 123k. Rounding can carry into the next unit: 999999 would round to 1000k and must read 1.00M.
TEST(NumberUtil, ShortensCounts) {
  const std::pair<double, const char*> cases[] = {
      {0, "0"},         {999, "999"},     {1000, "1.00k"},   {1234, "1.23k"},  {-1500, "-1.50k"},
      {12000, "12.0k"}, {123456, "123k"}, {999999, "1.00M"}, {2.5e12, "2.50T"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(NumberUtil::Shorten(value), text);
  EXPECT_EQ(LongExtensions::ToUnitString(1'234'567), "1.23M");
}

TEST(EnumExt, KnowsMembersByExactNameAndByNumber) {
  Direction parsed{};
  EXPECT_TRUE(EnumExt::TryParse("Left", parsed));
  EXPECT_EQ(parsed, Direction::Left);
  EXPECT_TRUE(EnumExt::TryParse("-1", parsed));
  EXPECT_EQ(parsed, Direction::None);
  EXPECT_FALSE(EnumExt::TryParse("left", parsed));
  // A number is accepted only if it belongs to a member, so 4 fails here just as an unknown name
  // does.
  EXPECT_FALSE(EnumExt::TryParse("4", parsed));
  EXPECT_EQ(EnumExt::GetLength<QXDebug::LogColor>(), 18);
  EXPECT_THROW(GlobalEnumUtility::ToEnum<Direction>(7), std::invalid_argument);
}

TEST(LinqExt, CutsIntoChunksAndPicksFromNothing) {
  const std::vector numbers{1, 2, 3, 4, 5, 6, 7};
  EXPECT_THAT(LinqExt::Chunks(numbers, 3), ElementsAre(SizeIs(3), SizeIs(3), SizeIs(1)));
  // An empty list yields the element type's default value instead of an error.
  EXPECT_EQ(LinqExt::RandomAt(std::vector<std::string>()), "");
  EXPECT_EQ(Utility::SearchSorted(numbers, 4), 3);
}

TEST(TimeUtil, TheGameDayEndsAtTheNextLocalMidnight) {
  Driver driver;
  // One second before midnight, so the remaining time is 1 and a single step crosses the date
  // line.
  Clock::SetLocalNow(local_days(2026y / January / 31) + 23h + 59min + 59s);
  const int64_t lateEvening = QXTimeUtil::GetNow();
  EXPECT_EQ(QXTimeUtil::GetRemainOverDateLineTime(lateEvening), 1);
  EXPECT_FALSE(QXTimeUtil::IsOverDateLine(lateEvening));

  driver.StepSeconds(1);
  const int64_t midnight = QXTimeUtil::GetNow();
  EXPECT_EQ(QXTimeUtil::GetTimeStr(midnight), "2026-2-1 0:00:00");
  EXPECT_TRUE(QXTimeUtil::IsOverDateLine(lateEvening));
  EXPECT_EQ(QXTimeUtil::GetRemainOverDateLineTime(midnight), 24 * 3600);
  // At exactly midnight the next date is 04:00 of the day that has just begun, not of the day
  // after.
  EXPECT_EQ(QXUtil::GetNextDate(), midnight + 4 * 3600);
  EXPECT_EQ(QXUtil::GetTimeStampUrl("a?b"), "a?b&t=" + std::to_string(midnight));
}

TEST(TimeUtil, ATermIncludesBothEnds) {
  const DateTime noon = local_days(2026y / March / 4) + 12h;
  EXPECT_TRUE(QXTimeUtil::IsDurgingTerm("none", "none", noon));
  // Start, end and the tested moment are all noon, so this fails if either bound becomes
  // exclusive. "none" leaves its end open.
  EXPECT_TRUE(QXTimeUtil::IsDurgingTerm("2026-3-4 12:00:00", "2026-03-04 12:00:00", noon));
  EXPECT_FALSE(QXTimeUtil::IsDurgingTerm("none", "2026-3-4 11:59:59", noon));
  EXPECT_TRUE(QXTimeUtil::IsDurgingTerm("2026-3-4 9:05:00", "2026-3-04 12:00:00", noon));
  // Month, day and hour may have one digit, but minutes and seconds need two. Extra or different
  // whitespace, a sign, trailing text and dates missing from the calendar, such as February 30,
  // must throw rather than be read leniently.
  for (const char* bad :
       {"", "2026-2-30 0:00:00", "2026-3-4", "2026-3-4 12:00:00 x", "2026-3-4 12:0:00",
        "2026-3-4 12:00:0", " 2026-3-4 12:00:00", "2026-3-4\t12:00:00", "2026-3-4  12:00:00",
        "2026-3- 4 12:00:00", "+2026-3-4 12:00:00", "2026-3-4 12:00:00\n", "2026-13-4 12:00:00"}) {
    EXPECT_THROW(QXTimeUtil::ParseMasterDateTime(bad), std::invalid_argument) << bad;
  }
}

TEST(JsonUtilityExtension, AnArraySurvivesAFile) {
  const TempDir folder;
  const auto file = folder.Path() / "numbers.json";
  // Nothing has been exported yet, and importing then gives an empty list.
  EXPECT_THAT(JsonUtilityExtension::ImportArr<int>(file, true), SizeIs(0));
  JsonUtilityExtension::ExportArr<int>({3, 1}, file, false);
  // The array is stored inside an object under "arr", and the import has to unwrap it again.
  EXPECT_EQ(JsonUtilityExtension::GetData(file, true), R"({"arr":[3,1]})");
  EXPECT_THAT(JsonUtilityExtension::ImportArr<int>(file, true), ElementsAre(3, 1));
}

}  // namespace
}  // namespace pellow::test
