// The game's calendar. A timestamp is whole seconds since 1970-01-01 on the device's local wall
// clock, so moving that clock or its zone moves the game day with it.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/clock.h"
#include "foundation/prelude.h"

namespace engine {
class Object;
}

namespace pellow {

namespace QXTimeUtil {

inline DateTime DebugDateTime;
inline constexpr char DateFormat[] = "yyyy-M-d H:mm:ss";
/// Added to the current time.
inline int64_t DiffTimeFromServer = 0;
inline Ref<Object> MaintenanceScreen;
inline constexpr DateTime UnixEpoch;

int64_t GetNow();
int64_t GetUnixTime(DateTime dateTime);
DateTime GetDateTime(int64_t unixTime);

/// Whether the game day of `time` is over.
bool IsOverDateLine(int64_t time);
/// Seconds from now to the end of the game day of `time`.
int64_t GetRemainOverDateLineTime(int64_t time);
/// The first moment after `time` at which the clock strikes `hour`.
int64_t NextHourOfDay(int64_t time, int hour);

DateTime GetNowDate();
int GetNowDay();
std::chrono::weekday GetNowWeek();
DateTime GetLocalDateTime(int64_t unixTime);

/// Writes a date-time by a pattern of "yyyy", "M", "d", "H", "m" and "s"; doubled letters pad.
std::string FormatDateTime(DateTime dateTime, std::string_view pattern);
std::string GetTimeStr(int64_t unixTime);
std::string GetTimeStrWithoutSeconds(int64_t unixTime);
/// A remaining time in days, hours and minutes.
std::string GetTimeStrWithJapnanese(int64_t seconds);

// Dates of the master data. All throw std::invalid_argument for a text that is not in DateFormat.
DateTime ParseMasterDateTime(std::string_view dateStr);
int64_t ConvertStringToDate(std::string_view date);
bool IsPrevDateTime(std::string_view dateStr, int64_t now);
bool IsFutureDateTime(std::string_view dateStr, int64_t now);
/// Both ends count, and "none" leaves an end open.
bool IsDurgingTerm(std::string_view startDate, std::string_view endDate,
                   DateTime now = GetNowDate());

void InitDiffTimeFromServer(double serverTime);
inline void SetDiffTimeFromServer(int64_t diff) { DiffTimeFromServer = diff; }
inline void AddDiffTimeFromServer(int64_t diff) { DiffTimeFromServer += diff; }

}  // namespace QXTimeUtil

/// A lap timer on game time.
struct QXTimer {
  void Start();
  /// Seconds since the last call, or since Start().
  float GetElapsedGameTime();

  DateTime ApplicationLaunchRealTime;
  float CurrentGameTime = 0;
};

}  // namespace pellow
