/*
 * Checks that clock ticks carry a set date forward and that malformed or impossible dates parse to
 * nothing.
 */
#include "engine/platform/calendar.h"

#include <gtest/gtest.h>

#include "engine/world/time.h"

namespace engine {
namespace {

TEST(Calendar, OnceSetItAdvancesWithTicksEvenWhilePaused) {
    GameClock clock;
    Calendar dates;
    dates.set(parseDateTime("2028-02-28T23:59").value());
    clock.setScale(0);
    // 61 seconds from 23:59:00 end one second past midnight, on the leap day of 2028.
    for (int tick = 0; tick < 61 * kTicksPerSecond; ++tick) clock.advance();
    EXPECT_EQ(dates.now(), (DateTime{2028, 2, 29, 0, 0, 1}));
}

TEST(Calendar, RefusesWhatIsNoDate) {
    // 2027 has no leap day, hours stop at 23, and trailing text spoils a valid date.
    for (const char* text : {"", "2027-02-29T10:00", "2027-01-01T24:00", "2027-01-01T10:00x"}) {
        EXPECT_FALSE(parseDateTime(text)) << text;
    }
}

}  // namespace
}  // namespace engine
