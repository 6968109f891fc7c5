#include <fmt/ranges.h>

#include "engine/world/find.h"
#include "game/themed/progress.h"
#include "game/themed/ride_fixture.h"

namespace game::themed {
namespace {

/// A WAIT sign and what it holds back: decks that rise to bridge a gap, or a gate that opens.
struct Wait {
    const char* level;
    float sign;        // x of the sign's foot
    float edge;        // x where the bike must have stopped: the gap's near edge or the gate
    float far;         // x that the bike must pass once it goes on
    const char* what;  // the deck or the bars that come
    float room = 18;   // m before the sign in which a rider may brake: clear of other traps
};

void PrintTo(const Wait& wait, std::ostream* out) {
    *out << wait.level << " at x " << wait.sign;
}

class AtAWaitSign : public SeenRideFixture, public testing::WithParamInterface<Wait> {};

// Braked from full speed well short of the sign, at it, and just before the gap: each time the
// bike stands short of the gap with the rider in sight, whatever comes is in the picture while he
// waits, and then the throttle alone carries him over.
TEST_P(AtAWaitSign, AnswersARiderWhoStopsAndWaits) {
    const Wait& wait = GetParam();
    for (const float brakeBefore : {wait.room, 5.0f, 3.5f}) {
        SCOPED_TRACE(fmt::format("braked {} m before the sign", brakeBefore));
        play(fmt::format("load {}\nride to {}\nhold brake", wait.level, wait.sign - brakeBefore));
        driver().waitUntil([&] { return std::abs(speed()) < 0.05f || riderHasCrashed(); }, 3);
        ASSERT_FALSE(riderHasCrashed());
        const float stop = position().x;
        EXPECT_LT(stop, wait.edge - 0.5f);
        EXPECT_GE(riderPixels(), riderPixelsInTheOpen() / 2) << "stopped at x " << stop;

        float unseen = 0;  // s in which what he waits for was out of the picture
        driver().waitUntil(
            [&] {
                unseen += isInPicture(findNamed(wait.what)->position()) ? 0 : kTickSeconds;
                return riderHasCrashed();
            },
            6);
        EXPECT_EQ(unseen, 0) << "stopped at x " << stop;

        play("hold throttle");
        driver().waitUntil([&] { return riderHasCrashed() || position().x > wait.far + 3; }, 5);
        EXPECT_FALSE(riderHasCrashed()) << "stopped at x " << stop;
        EXPECT_GT(position().x, wait.far + 3) << "stopped at x " << stop;
    }
}

// RETRY puts the rider at rest on the check point, and one who waits there must not be left in
// sight of a sign that has not seen him come: either the sign is out of sight there (and in sight
// where a rider brakes for it), or what it holds back comes while he waits, and then the throttle
// carries him over. A check point past the sign stands past its gap too.
TEST_P(AtAWaitSign, AnswersARiderWhoWaitsWhereRetryPutsHim) {
    const Wait& wait = GetParam();
    forgetCheckPoint();
    play("load " + std::string(wait.level));
    const float restart = named("RespawnPos").position().x;
    if (restart > wait.sign) {
        EXPECT_GT(restart, wait.far) << "the check point stands in the trap";
        return;
    }
    play(fmt::format("ride to {}", restart + 1));
    fallOff();
    play(fmt::format("wait 2\ntap RETRY\nawait {}", wait.level));

    // Farther off than this a sign is a few pixels at the picture's edge, too small to be read.
    constexpr float kSight = 40;  // m
    const auto inSight = [&] {
        const Object* sign = nullptr;  // its picture, which stands 1.5 m past its foot
        for (const Object* picture : allTagged("Sign_wait")) {
            if (std::abs(picture->position().x - wait.sign) < 2) sign = picture;
        }
        EXPECT_NE(sign, nullptr);
        return sign && isInPicture(sign->position()) &&
               glm::distance(sign->position(), position()) < kSight;
    };
    bool seen = false;
    driver().waitUntil(
        [&] {
            seen = seen || inSight();
            return riderHasCrashed();
        },
        9);
    ASSERT_FALSE(riderHasCrashed());
    ASSERT_LT(glm::distance(position(), named("RespawnPos").position()), 1)
        << "he waited away from the check point";

    if (seen) {
        play("hold throttle");
        driver().waitUntil([&] { return riderHasCrashed() || position().x > wait.far + 3; }, 6);
        EXPECT_FALSE(riderHasCrashed()) << "restarted at x " << restart;
        EXPECT_GT(position().x, wait.far + 3) << "restarted at x " << restart;
        return;
    }
    // Out of sight from the check point, the sign must still be in sight where a rider brakes for
    // it, or this test could not see it at all.
    play(fmt::format("load {}\nride to {}\nhold brake", wait.level, wait.sign - wait.room));
    driver().waitUntil([&] { return std::abs(speed()) < 0.05f || riderHasCrashed(); }, 3);
    EXPECT_TRUE(inSight()) << "stopped at x " << position().x;
}

INSTANTIATE_TEST_SUITE_P(PellwynRide, AtAWaitSign,
                         testing::Values(Wait{"Theme1_Level3", 216, 222, 234, "Deck1"},
                                         Wait{"Theme1_Level4", 40, 44, 62, "Bridge1", 36},
                                         Wait{"Theme1_Level4", 221, 228, 232, "Bars", 36},
                                         Wait{"Theme1_Level5", 524, 531, 535, "LastBars"},
                                         Wait{"Theme2_Level1", 430, 436, 448, "Deck1"},
                                         Wait{"Theme2_Level2", 380, 384, 396, "Deck1"},
                                         Wait{"Theme2_Level3", 446, 452, 464, "Deck1"},
                                         Wait{"Theme2_Level4", 512, 516, 534, "Deck3"},
                                         Wait{"Theme2_Level5", 528, 532, 544, "Deck1"},
                                         Wait{"Theme3_Level1", 414, 420, 438, "Deck3"},
                                         Wait{"Theme3_Level2", 418, 424, 436, "Deck1"},
                                         Wait{"Theme3_Level4", 310, 316, 328, "Deck1", 6},
                                         Wait{"Theme3_Level5", 318, 324, 336, "Deck1", 6}),
                         [](const auto& wait) {
                             return fmt::format("{}_{}", wait.param.level, int(wait.param.sign));
                         });

class AfterTheCheckPoint : public RideFixture, public testing::WithParamInterface<std::string> {};

// The attempt after a fall starts at the check point with the traps in another phase, so a
// throttle held from any moment there must find something that only waiting passes.
TEST_P(AfterTheCheckPoint, TheThrottleAloneDoesNotWin) {
    forgetCheckPoint();
    play("load " + GetParam());
    play(fmt::format("ride to {}", named("RespawnPos").position().x + 1));
    fallOff();
    for (float start = 0; start <= 4; start += 0.5f) {
        SCOPED_TRACE(fmt::format("throttle from {} s", start));
        play(fmt::format("wait 2\ntap RETRY\nawait {}\nwait {}\nhold throttle", GetParam(), start));
        ASSERT_TRUE(driver().waitUntil([&] { return sceneName() != GetParam(); }, 90))
            << "the bike is trapped";
        EXPECT_EQ(sceneName(), "LevelFail");
        play("hold");
    }
}

INSTANTIATE_TEST_SUITE_P(PellwynRide, AfterTheCheckPoint, testing::ValuesIn(laterLevels()),
                         [](const auto& level) { return level.param; });

}  // namespace
}  // namespace game::themed
