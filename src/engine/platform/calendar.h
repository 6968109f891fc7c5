#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/base/service.h"

namespace engine {

/// What a clock on the player's wall shows.
struct DateTime {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // of the month, from 1
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const DateTime&) const = default;
};

/// Reads "YYYY-MM-DDTHH:MM"; nothing when that is no real date and time.
std::optional<DateTime> parseDateTime(std::string_view text);

/// The local date and time: the device's, until a script or a test sets it.
class Calendar : public Service<Calendar> {
public:
    DateTime now() const;
    /// From here on the calendar advances with the world's ticks, paused or not.
    void set(const DateTime& time);

private:
    std::optional<DateTime> setTo_;
    int64_t setAtTick_ = 0;
};

inline Calendar& calendar() {
    return Calendar::current();
}

}  // namespace engine
