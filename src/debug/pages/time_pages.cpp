#include "debug/pages/time_pages.h"

#include <algorithm>
#include <memory>

#include "debug/debug_service.h"
#include "engine/flow/timers.h"
#include "foundation/time_util.h"

namespace pellow::DebugMenu {
namespace {

using namespace std::chrono;

/// A part of a date: its title, its pattern, and one step of it.
struct DatePart {
  const char* title;
  const char* pattern;
  months calendarStep{0};
  seconds clockStep{0};
};

constexpr DatePart kDateParts[] = {
    {"年: ", "yyyy", years(1)}, {"月: ", "M", months(1)}, {"日: ", "d", {}, days(1)},
    {"時: ", "H", {}, 1h},      {"分: ", "m", {}, 1min},  {"秒: ", "s", {}, 1s},
};

/// A day that the new month lacks becomes its last one.
DateTime Moved(DateTime time, const DatePart& part, int steps) {
  const local_days midnight = floor<days>(time);
  const year_month_day date = year_month_day(midnight) + part.calendarStep * steps;
  const year_month_day monthEnd = date.year() / date.month() / last;
  return local_days(std::min(date, monthEnd)) + (time - midnight) + part.clockStep * steps;
}

DateTime Now() { return QXTimeUtil::GetDateTime(QXTimeUtil::GetNow()); }

std::string ClockLine(const char* title, const char* pattern) {
  return title + QXTimeUtil::FormatDateTime(Now(), pattern);
}

}  // namespace

void ManualTimeMenu::Show() {
  DebugListView& entries = CreateList();
  const auto manualDate = std::make_shared<DateTime>(Now());
  for (const DatePart& part : kDateParts) {
    const auto line = [&part] { return ClockLine(part.title, part.pattern); };
    DebugItem& entry = entries.AddItem(line(), [manualDate, &part](bool isPlus) {
      *manualDate = Moved(*manualDate, part, isPlus ? 1 : -1);
      UpdateTime(*manualDate);
    });
    EveryFrame().Subscribe(entry, [&entry, line] { entry.SetTitle(line(), ColorEnum::White); });
  }
}

void ManualTimeMenu::UpdateTime(DateTime now) {
  DebugService::SetManualDateTime(true, QXTimeUtil::GetUnixTime(now) - QXTimeUtil::GetNow());
}

void Time::Show() {
  const auto line = [] { return ClockLine("設定時刻: ", "yyyy/MM/dd HH:mm:ss"); };
  DebugListView& entries = CreateList();
  DebugItem& clock = entries.AddItem(line(), [] {});
  EveryFrame().Subscribe(clock, [&clock, line] {
    clock.SetTitle(line(), DebugService::IsManualDateTime() ? ColorEnum::Green : ColorEnum::White);
  });
  entries.AddItem("サーバー時刻と同期", [] { DebugService::SetManualDateTime(false, 0); });
  entries.AddItem("手動設定", [this] { _manualTimeMenu->Show(); });
}

}  // namespace pellow::DebugMenu
