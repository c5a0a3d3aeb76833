/*
 * Keeps game time as whole seconds on a wall-clock scale and converts between that number,
 * calendar values and text. Everything that asks for the present goes through GetNow(), which adds
 * the shared DiffTimeFromServer to the device's clock; the offset is 0 until it is set. Master
 * dates are parsed onto the same scale, so they compare directly with GetNow() and GetNowDate().
 */
#include "foundation/time_util.h"

#include <fmt/core.h>

#include <stdexcept>

#include "database/schema/master_rules.h"
#include "foundation/globals.h"
#include "foundation/qx_util.h"

namespace pellow {

using namespace std::chrono;

namespace QXTimeUtil {

int64_t GetNow() { return GetUnixTime(Clock::LocalNow()) + DiffTimeFromServer; }

int64_t GetUnixTime(DateTime dateTime) {
  return duration_cast<seconds>(dateTime - UnixEpoch).count();
}

DateTime GetDateTime(int64_t unixTime) { return UnixEpoch + seconds(unixTime); }

bool IsOverDateLine(int64_t time) { return GetRemainOverDateLineTime(time) <= 0; }

int64_t GetRemainOverDateLineTime(int64_t time) {
  return NextHourOfDay(time, GlobalParameter::DateLineHour) - GetNow();
}

// Shifting back by `hour` makes the game day start at midnight, so flooring finds its first day.
// With hour 4, 02:00 on the 10th becomes 22:00 on the 9th and gives 04:00 on the 10th; exactly
// 04:00 on the 10th gives 04:00 on the 11th.
int64_t NextHourOfDay(int64_t time, int hour) {
  return GetUnixTime(floor<days>(GetDateTime(time) - hours(hour)) + days(1) + hours(hour));
}

DateTime GetNowDate() { return GetDateTime(GetNow()); }

int GetNowDay() { return static_cast<int>(duration_cast<days>(GetNowDate() - UnixEpoch).count()); }

weekday GetNowWeek() { return weekday(floor<days>(GetDateTime(QXUtil::GetNextDate())) - days(1)); }

// Takes true UTC seconds, unlike GetDateTime(). A value from GetNow() is already on the wall clock
// and would be shifted by the zone twice.
DateTime GetLocalDateTime(int64_t unixTime) {
  return Clock::ToLocal(sys_seconds(seconds(unixTime)));
}

std::string FormatDateTime(DateTime dateTime, std::string_view pattern) {
  const year_month_day date(floor<days>(dateTime));
  const hh_mm_ss time(dateTime - floor<days>(dateTime));
  constexpr std::string_view kLetters = "yMdHms";
  const int64_t fields[] = {int(date.year()),     unsigned(date.month()), unsigned(date.day()),
                            time.hours().count(), time.minutes().count(), time.seconds().count()};

  std::string text;
  while (!pattern.empty()) {
    // A run is one character repeated. The search finds no end for the last run, and the minimum
    // then cuts it to what is left.
    const size_t run = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
    const size_t field = kLetters.find(pattern.front());
    // The position in kLetters is also the index into `fields`, so both must keep the same order.
    // The run length is a least width: month 3 is "3" for "M" and "03" for "MM", while a longer
    // number is never cut.
    text += field == kLetters.npos ? std::string(pattern.substr(0, run))
                                   : fmt::format("{:0{}}", fields[field], run);
    pattern.remove_prefix(run);
  }
  return text;
}

std::string GetTimeStr(int64_t unixTime) {
  return FormatDateTime(GetDateTime(unixTime), DateFormat);
}

std::string GetTimeStrWithoutSeconds(int64_t unixTime) {
  return FormatDateTime(GetDateTime(unixTime), "MM/dd HH:mm");
}

std::string GetTimeStrWithJapnanese(int64_t seconds) {
  // Counts the minute that has begun as a full one, so 0 to 59 seconds read as 1 minute and 60
  // seconds as 2.
  const int64_t minutes = (seconds + 60) / 60;
  return fmt::format("{}日{}時間{}分", minutes / (24 * 60), minutes / 60 % 24, minutes % 60);
}

DateTime ParseMasterDateTime(std::string_view dateStr) {
  const auto date = MasterRules::ParseMasterDate(dateStr);
  if (!date) throw std::invalid_argument(fmt::format("\"{}\" is no date", dateStr));
  return local_days(year(date->year) / date->month / date->day) + hours(date->hour) +
         minutes(date->minute) + seconds(date->second);
}

int64_t ConvertStringToDate(std::string_view date) {
  return GetUnixTime(ParseMasterDateTime(date));
}

bool IsPrevDateTime(std::string_view dateStr, int64_t now) {
  return now >= ConvertStringToDate(dateStr);
}

bool IsFutureDateTime(std::string_view dateStr, int64_t now) {
  return !IsPrevDateTime(dateStr, now);
}

bool IsDurgingTerm(std::string_view startDate, std::string_view endDate, DateTime now) {
  // The open-end word is tested before parsing, so it never reaches the parser, which throws on
  // text it cannot read.
  return (startDate == GlobalWord::MasterNone || ParseMasterDateTime(startDate) <= now) &&
         (endDate == GlobalWord::MasterNone || ParseMasterDateTime(endDate) >= now);
}

void InitDiffTimeFromServer(double serverTime) {
  constexpr hours kServerZone{9};
  // Server seconds are moved to a UTC+9 wall clock before the device's is subtracted. If that
  // clock reads 09:00 and the device 08:50, the offset is 600.
  DiffTimeFromServer = GetUnixTime(GetDateTime(static_cast<int64_t>(serverTime)) + kServerZone) -
                       GetUnixTime(Clock::LocalNow());
}

}  // namespace QXTimeUtil

void QXTimer::Start() {
  ApplicationLaunchRealTime = Clock::LocalNow();
  CurrentGameTime = static_cast<float>(Clock::Time());
}

float QXTimer::GetElapsedGameTime() {
  const auto now = static_cast<float>(Clock::Time());
  // The exchange returns the old mark and sets the new one in a single step, so no time is lost
  // between laps.
  return now - std::exchange(CurrentGameTime, now);
}

}  // namespace pellow
