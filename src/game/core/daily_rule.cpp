#include "game/core/daily_rule.h"

#include "engine/platform/calendar.h"
#include "engine/platform/store.h"
#include "game/core/game.h"

namespace game::daily {
namespace {

constexpr const char* kHourKey = "dailyTime";
constexpr const char* kDayKey = "dailyDay";
constexpr const char* kMonthKey = "dailyMinute";  // misnamed, but it is in players' saves

}  // namespace

bool isOpen() {
    for (const char* key : {kHourKey, kDayKey, kMonthKey}) {
        if (!store().has(key)) store().setInt(key, 0);
    }
    const DateTime now = calendar().now();
    if (now.day == markedDay()) return markedMonth() != 0 && markedMonth() != now.month;
    return now.hour >= store().getInt(kHourKey) || now.day > markedDay() + 1;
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
