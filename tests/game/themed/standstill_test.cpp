#include "game/themed/progress.h"
#include "game/themed/ride_fixture.h"

namespace game::themed {
namespace {

class AtAStandstill : public RideFixture {
protected:
    /// Brakes from full speed `before` m short of x and waits for the bike to stand.
    void stopBefore(const std::string& level, float x, float before = 10) {
        forgetCheckPoint();
        play(fmt::format("hold\nload {}\nride to {}\nhold brake", level, x - before));
        driver().waitUntil([&] { return std::abs(speed()) < 0.05f; }, 4);
        ASSERT_NEAR(speed(), 0, 0.05f);
    }

    /// Holds the keys for that long and tells how far the bike went, which fails if the rider
    /// fell or stood the bike past the lean's cap on the way.
    float travelHolding(const std::string& keys, float seconds) {
        const float from = position().x;
        play("hold " + keys);
        float steepest = 0;
        driver().waitUntil(
            [&] {
                steepest = std::max(steepest, std::abs(pitch()));
                return riderHasCrashed();
            },
            seconds);
        EXPECT_FALSE(riderHasCrashed()) << keys;
        EXPECT_LT(steepest, kSteepestLean + 5) << keys;
        return position().x - from;
    }
};

// A lean rears the bike up or tips it onto its nose, and there it stays: the push of the lean,
// which acts in the bike's own axes, drove it backwards along the track once it stood at the cap,
// where the brake, which finds no ground under a reared-up bike, did not hold it.
TEST_F(AtAStandstill, TheBrakeHoldsItWhileItLeans) {
    struct Sign {
        const char* level;
        float x;
    };
    for (const Sign sign :
         {Sign{"Theme1_Level3", 216}, Sign{"Theme2_Level2", 380}, Sign{"Theme3_Level1", 414}}) {
        for (const char* keys : {"brake back", "brake forward", "brake back forward"}) {
            SCOPED_TRACE(fmt::format("{} at x {}, {}", sign.level, sign.x, keys));
            stopBefore(sign.level, sign.x);
            EXPECT_LT(std::abs(travelHolding(keys, 10)), 1);
        }
    }
}

// Nor does a lean alone drive it. RETRY leaves the rider at rest on the check point, where
// leaning alone once took him tens of metres back, into a pit behind him or for ever on.
TEST_F(AtAStandstill, ALeanAloneDoesNotDriveItFromTheCheckPoint) {
    for (const std::string& level : levelNames()) {
        forgetCheckPoint();
        play(fmt::format("hold\nload {}", level));
        play(fmt::format("ride to {}", named("RespawnPos").position().x + 1));
        fallOff();
        for (const char* keys : {"back", "forward"}) {
            SCOPED_TRACE(fmt::format("{}, {}", level, keys));
            play(fmt::format("wait 2\ntap RETRY\nawait {}\nwait 1", level));
            EXPECT_LT(std::abs(travelHolding(keys, 20)), 2);
            fallOff();
        }
    }
}

// Let go below walking pace on flat ground, as off the foot of a ramp it has stopped on, the bike
// comes to rest, where nothing slowed it before and it crept on for tens of metres.
TEST_F(AtAStandstill, LetGoOnFlatGroundItComesToRest) {
    for (const float brakeAt : {230.0f, 231.5f, 233.0f}) {
        SCOPED_TRACE(fmt::format("braked at x {}", brakeAt));
        stopBefore("Theme1_Level1", brakeAt, 0);
        EXPECT_LT(std::abs(travelHolding("", 30)), 3);
        EXPECT_NEAR(speed(), 0, 0.01f);
    }
}

// Braked to a stop with the front wheel just over the high lip of Gallows Walk's first gap, the
// bike rests on its frame at the edge, where the frame sank through it until the rider's back
// struck it, dead on a bike tilted less than 20 degrees with its back wheel on the ramp. Stopped
// further over, the bike tips into the gap, and that is a fall.
TEST_F(AtAStandstill, AtTheEdgeOfALipItRestsOrFallsIn) {
    constexpr float kLip = 181.5f;  // x of its edge
    for (float brakeAt = 176; brakeAt <= 178.3f; brakeAt += 0.1f) {
        SCOPED_TRACE(fmt::format("braked at x {:.1f}", brakeAt));
        forgetCheckPoint();
        play(fmt::format("hold\nload Theme1_Level3\nride to {}\nhold brake", brakeAt));
        float tilt = 0;  // degrees, nose down, as he went down
        float rear = 0;  // x of the back wheel then
        driver().waitUntil(
            [&] {
                tilt = -pitch();
                rear = named("rear wheel").position().x;
                return riderHasCrashed();
            },
            4);
        if (!riderHasCrashed()) continue;
        EXPECT_TRUE(tilt > 45 || rear > kLip) << "down at a tilt of " << tilt << " degrees";
    }
}

}  // namespace
}  // namespace game::themed
