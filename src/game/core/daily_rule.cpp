#include "game/core/daily_rule.h"

#include <chrono>

#include "engine/platform/calendar.h"
#include "engine/platform/store.h"
#include "game/core/game.h"

namespace game::daily {
namespace {

constexpr const char* kHourKey = "dailyTime";
constexpr const char* kDayKey = "dailyDay";
constexpr const char* kMonthKey = "dailyMinute";  // misnamed, but it is in players' saves

std::chrono::sys_days dayOf(int year, int month, int day) {
    return std::chrono::sys_days(std::chrono::year(year) / std::chrono::month(unsigned(month)) /
                                 std::chrono::day(unsigned(day)));
}

/// Whole calendar days from the mark to today. The mark keeps no year: it is the last time that
/// day and month came round, so a date earlier in the year than the mark lies in the next year.
int daysSinceMark(const DateTime& now, int month, int day) {
    const bool sameYear = std::pair(month, day) <= std::pair(now.month, now.day);
    const int year = sameYear ? now.year : now.year - 1;
    return int((dayOf(now.year, now.month, now.day) - dayOf(year, month, day)).count());
}

}  // namespace

bool isOpen() {
    for (const char* key : {kHourKey, kDayKey, kMonthKey}) {
        if (!store().has(key)) store().setInt(key, 0);
    }
    const DateTime now = calendar().now();
    const int hour = store().getInt(kHourKey);
    const int day = markedDay();
    const int month = markedMonth();
    // Saves from before the month was kept can only compare days of the month.
    if (month < 1 || month > 12 || day < 1 || day > 31) {
        return now.day != day && (now.hour >= hour || now.day > day + 1);
    }
    const int days = daysSinceMark(now, month, day);
    return days >= 2 || (days == 1 && now.hour >= hour);
}

void mark() {
    const DateTime now = calendar().now();
    store().setInt(kHourKey, now.hour);
    store().setInt(kDayKey, now.day);
    store().setInt(kMonthKey, now.month);
}

int markedHour() {
    const int hour = store().getInt(kHourKey);
    return hour == 0 ? 24 : hour;
}

int markedDay() {
    return store().getInt(kDayKey);
}

int markedMonth() {
    return store().getInt(kMonthKey);
}

int hoursLeft() {
    const int hours = markedHour() - calendar().now().hour - 1;
    return hours >= 0 ? hours : hours + 24;
}

}  // namespace game::daily
