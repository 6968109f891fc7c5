#include "game/core/daily_rule.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "engine/platform/calendar.h"
#include "engine/platform/store.h"
#include "game/core/game.h"

namespace game::daily {
namespace {

constexpr const char* kHourKey = "dailyTime";
constexpr const char* kDayKey = "dailyDay";
constexpr const char* kMonthKey = "dailyMinute";  // misnamed, but it is in players' saves
constexpr const char* kYearKey = "dailyYear";     // missing in saves from before it was kept

using std::chrono::year_month_day;

year_month_day dateOf(int year, int month, int day) {
    return std::chrono::year(year) / std::chrono::month(unsigned(month)) /
           std::chrono::day(unsigned(day));
}

/// A stored hour, day or month that is none counts as the nearest one; a day or month of 0 is
/// none marked.
int storedHour() {
    return std::clamp(store().getInt(kHourKey), 0, 23);
}

/// The date of the mark. Without its year, or with one that lies ahead (a clock that was put
/// back), it is the last time that its day and month came round: a date later in the year than
/// today lies in the year before, and 29 February in the last leap year. Nothing for a day that
/// no month has.
std::optional<year_month_day> markedDate(const DateTime& now, int month, int day) {
    const year_month_day today = dateOf(now.year, now.month, now.day);
    const int year = store().getInt(kYearKey);
    if (year >= 1 && year <= 9999) {
        const year_month_day marked = dateOf(year, month, day);
        if (marked.ok() && marked <= today) return marked;
    }
    int guess = std::pair(month, day) <= std::pair(now.month, now.day) ? now.year : now.year - 1;
    for (const int last = guess - 8; guess > last; --guess) {
        if (const year_month_day marked = dateOf(guess, month, day); marked.ok()) return marked;
    }
    return {};
}

}  // namespace

bool isOpen() {
    for (const char* key : {kHourKey, kDayKey, kMonthKey}) {
        if (!store().has(key)) store().setInt(key, 0);
    }
    const DateTime now = calendar().now();
    const int hour = storedHour();
    const int day = markedDay();
    const int month = markedMonth();
    const std::optional<year_month_day> marked =
        month >= 1 && day >= 1 ? markedDate(now, month, day) : std::nullopt;
    // Saves from before the month was kept can only compare days of the month.
    if (!marked) return now.day != day && (now.hour >= hour || now.day > day + 1);
    const int days = int((std::chrono::sys_days(dateOf(now.year, now.month, now.day)) -
                          std::chrono::sys_days(*marked))
                             .count());
    return days >= 2 || (days == 1 && now.hour >= hour);
}

void mark() {
    const DateTime now = calendar().now();
    store().setInt(kHourKey, now.hour);
    store().setInt(kDayKey, now.day);
    store().setInt(kMonthKey, now.month);
    store().setInt(kYearKey, now.year);
}

int markedHour() {
    const int hour = storedHour();
    return hour == 0 ? 24 : hour;
}

int markedDay() {
    return std::clamp(store().getInt(kDayKey), 0, 31);
}

int markedMonth() {
    return std::clamp(store().getInt(kMonthKey), 0, 12);
}

int hoursLeft() {
    const int hours = markedHour() - calendar().now().hour - 1;
    return hours >= 0 ? hours : hours + 24;
}

}  // namespace game::daily
