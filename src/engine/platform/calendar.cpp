/*
 * Gives the local date and time, either from the system clock or counted in game ticks from a
 * moment that was set. Both the parser and the set clock lean on later(), which normalises a date
 * through std::tm.
 */
#include "engine/platform/calendar.h"

#include <ctime>
#include <string>

#include "engine/world/time.h"

namespace engine {
namespace {

DateTime fromFields(const std::tm& fields) {
    return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday,
            fields.tm_hour,        fields.tm_min,     fields.tm_sec};
}

/// Counts as if every day had 24 hours. Fields beyond their range carry over.
DateTime later(const DateTime& time, int seconds) {
    std::tm fields{.tm_sec = time.second + seconds,
                   .tm_min = time.minute,
                   .tm_hour = time.hour,
                   .tm_mday = time.day,
                   .tm_mon = time.month - 1,
                   .tm_year = time.year - 1900};
    // Called for its side effect of bringing the fields into range; the returned time is not
    // needed.
    timegm(&fields);
    return fromFields(fields);
}

}  // namespace

std::optional<DateTime> parseDateTime(std::string_view text) {
    const std::string whole(text);
    std::tm fields{};
    const char* rest = strptime(whole.c_str(), "%Y-%m-%dT%H:%M", &fields);
    const DateTime time = fromFields(fields);
    // Normalising changes a date that does not exist: 2023-02-30 becomes 2023-03-02, differs from
    // what was read and is refused.
    if (!rest || *rest != '\0' || later(time, 0) != time) return {};
    return time;
}

DateTime Calendar::now() const {
    // The cast drops the started second.
    if (setTo_) return later(*setTo_, int((gameClock().ticks() - setAtTick_) / kTicksPerSecond));
    const std::time_t seconds = std::time(nullptr);
    std::tm fields{};
    localtime_r(&seconds, &fields);
    return fromFields(fields);
}

void Calendar::set(const DateTime& time) {
    setTo_ = time;
    setAtTick_ = gameClock().ticks();
}

}  // namespace engine
