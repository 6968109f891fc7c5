/*
 * Feeds the pacer made-up picture times and counts the ticks it hands out, at steady rates, with
 * jitter and after a stall.
 */
#include "engine/runtime/tick_pacer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Seconds = TickPacer::Seconds;

TEST(TickPacer, GivesSixtyTicksASecondAtAnyRateItCanKeepUpWith) {
    for (const int picturesPerSecond : {24, 30, 60, 75, 144}) {
        TickPacer pacer;
        int ticks = 0;
        for (int i = 0; i < 10 * picturesPerSecond; ++i) {
            ticks += pacer.ticksDue(Seconds(1.0 / picturesPerSecond));
        }
        EXPECT_NEAR(ticks, 600, 2) << picturesPerSecond;
    }
}

TEST(TickPacer, JitterDoesNotShowAndAStallIsNotMadeUp) {
    TickPacer pacer;
    EXPECT_EQ(pacer.ticksDue(Seconds(0)), 1);
    for (int i = 0; i < 100; ++i) {
        // Pictures take 14.7 ms and 18.7 ms by turns, yet each gets exactly one tick.
        EXPECT_EQ(pacer.ticksDue(Seconds(1.0 / 60 + (i % 2 ? 0.002 : -0.002))), 1);
    }
    // 30 s would be 1800 ticks; the excess is dropped, leaving at most one for the pictures after.
    EXPECT_LE(pacer.ticksDue(Seconds(30)), TickPacer::kMostTicksPerPicture);
    EXPECT_LE(pacer.ticksDue(Seconds(0)), 1);
    EXPECT_EQ(pacer.ticksDue(Seconds(0)), 0);
}

}  // namespace
}  // namespace engine
