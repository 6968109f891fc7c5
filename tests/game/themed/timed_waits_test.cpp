#include "engine/world/find.h"
#include "game/themed/progress.h"
#include "game/themed/ride_fixture.h"

namespace game::themed {
namespace {

/// A WAIT sign before something that comes and goes on its own timer, whoever waits.
struct TimedWait {
    const char* level;
    const char* what;  // the moving thing
    float brakeAt;     // x where a rider brakes for the sign from full speed
    float through;     // x that the bike must reach alive once he goes
    float round;       // s that it takes to go out and back
    bool fromRestart;  // he waits where RETRY leaves him, else where he stopped
};

void PrintTo(const TimedWait& wait, std::ostream* out) {
    *out << wait.level << " " << wait.what << (wait.fromRestart ? " from the restart" : "");
}

class ATimedWait : public RideFixture, public testing::WithParamInterface<TimedWait> {
protected:
    void comeToTheWait() {
        const TimedWait& wait = GetParam();
        forgetCheckPoint();
        play(fmt::format("hold\nload {}", wait.level));
        if (!wait.fromRestart) {
            play(fmt::format("ride to {}\nhold brake", wait.brakeAt));
            driver().waitUntil([&] { return std::abs(speed()) < 0.05f; }, 4);
            return;
        }
        play(fmt::format("ride to {}", named("RespawnPos").position().x + 1));
        fallOff();
        // The camera of a new attempt takes 2.5 s to draw back to where it watches a slow bike.
        play(fmt::format("wait 2\ntap RETRY\nawait {}\nwait 2.5", wait.level));
    }
};

// A rider who waits for as long as he likes, then watches and goes as soon as he sees the thing
// move away from him, gets through: what he times is to be seen from where he waits, and what
// it shows him is the truth. Behind a ramp, once, it showed only at the picture's edge.
TEST_P(ATimedWait, IsAnsweredForARiderWhoWatches) {
    const TimedWait& wait = GetParam();
    for (const float patience : {0.0f, 1.1f, 2.2f, 3.3f, 4.4f, 5.5f}) {
        SCOPED_TRACE(fmt::format("waited {} s before watching", patience));
        comeToTheWait();
        play(fmt::format("wait {}", patience));
        const Object& thing = *findNamed(wait.what);
        const float height = thing.get<Collider>().bounds().size().y;
        float last = thing.position().x;
        const bool went = driver().waitUntil(
            [&] {
                const float x = thing.position().x;
                const bool away = x > last + 0.01f;
                last = x;
                return away && inSight(thing.position() + kUp * (height * 0.8f));
            },
            10);
        ASSERT_TRUE(went) << "never saw it go";
        const float from = position().x;
        play("hold throttle");
        driver().waitUntil([&] { return riderHasCrashed() || position().x > wait.through; }, 8);
        EXPECT_FALSE(riderHasCrashed()) << "went from x " << from << " at its x " << last;
        EXPECT_GT(position().x, wait.through) << "went from x " << from;
    }
}

// And he sees it for a good part of its round, near half of it: he need not wait for the one moment
// it peeps out at the edge of the picture.
TEST_P(ATimedWait, ShowsWhatHeTimesForMuchOfItsRound) {
    comeToTheWait();
    const Object& thing = *findNamed(GetParam().what);
    const float height = thing.get<Collider>().bounds().size().y;
    const float round = GetParam().round;
    float seen = 0;  // s
    driver().waitUntil(
        [&] {
            seen += inSight(thing.position() + kUp * (height * 0.8f)) ? kTickSeconds : 0;
            return false;
        },
        round);
    EXPECT_GT(seen, 0.4f * round) << "of " << round << " s";
}

INSTANTIATE_TEST_SUITE_P(
    PellwynRide, ATimedWait,
    testing::Values(TimedWait{"Theme2_Level4", "Engine2", 130, 205, 7, false},
                    TimedWait{"Theme2_Level4", "Engine3", 252, 330, 6.6f, false},
                    TimedWait{"Theme2_Level4", "Engine3", 252, 330, 6.6f, true}),
    [](const auto& wait) {
        return fmt::format("{}_{}_{}", wait.param.level, wait.param.what,
                           wait.param.fromRestart ? "FromTheRestart" : "FromTheSign");
    });

}  // namespace
}  // namespace game::themed
