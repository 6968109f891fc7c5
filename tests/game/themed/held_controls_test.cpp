#include <fmt/ranges.h>

#include "game/themed/progress.h"
#include "game/themed/ride_fixture.h"
#include "support/held_keys.h"

namespace game::themed {
namespace {

struct Attempt {
    std::string level;
    bool afterRetry;  // from the check point, else from the start
};

void PrintTo(const Attempt& attempt, std::ostream* out) {
    *out << attempt.level << (attempt.afterRetry ? " after RETRY" : " fresh");
}

class HeldControls : public RideFixture, public testing::WithParamInterface<Attempt> {
protected:
    void SetUp() override {
        if (GetParam().afterRetry) failPastTheCheckPoint();
    }

    /// Leaves the fail scene, with a check point crossed.
    void failPastTheCheckPoint() {
        forgetCheckPoint();
        play("hold\nload " + GetParam().level);
        play(fmt::format("ride to {}", named("RespawnPos").position().x + 1));
        fallOff();
    }

    /// Opens the level as the attempt asks, holds the keys from `start` s on, and tells the scene
    /// that the ride ended in, or the level's own if the bike stands still for good.
    std::string rideHolding(const std::string& keys, float start) {
        const std::string& level = GetParam().level;
        if (GetParam().afterRetry) {
            if (sceneName() != "LevelFail") failPastTheCheckPoint();
            play(fmt::format("wait 2\ntap RETRY\nawait {}", level));
        } else {
            forgetCheckPoint();
            play("hold\nload " + level);
        }
        play(fmt::format("wait {}\nhold {}", start, keys));
        float still = 0;  // s at rest; nothing in a level pushes a resting bike on to the finish
        driver().waitUntil(
            [&] {
                if (sceneName() != level) return true;
                still = std::abs(speed()) < 0.05f ? still + kTickSeconds : 0;
                return still > 10;
            },
            90);
        const std::string ended = sceneName();
        if (ended == level && GetParam().afterRetry) fallOff();
        return ended;
    }
};

// Past the first level, holding any keys and never letting go must not be a way through: the
// traps are timed to be waited for, from whatever moment the keys go down, from the start and
// from the check point alike.
TEST_P(HeldControls, NeverWinALevel) {
    std::vector<std::string> wins;
    for (const std::string& keys : everyHeldSet()) {
        for (int step = 0; step <= 13; ++step) {
            const float start = 0.3f * float(step);
            if (rideHolding(keys, start) == "LevelComplete") {
                wins.push_back(fmt::format("{} from {:.1f} s", keys, start));
            }
        }
    }
    EXPECT_TRUE(wins.empty()) << fmt::format("{}", fmt::join(wins, "; "));
}

std::vector<Attempt> laterAttempts() {
    std::vector<Attempt> attempts;
    for (const std::string& level : laterLevels()) {
        attempts.push_back({level, false});
        attempts.push_back({level, true});
    }
    return attempts;
}

INSTANTIATE_TEST_SUITE_P(PellwynRide, HeldControls, testing::ValuesIn(laterAttempts()),
                         [](const auto& attempt) {
                             return attempt.param.level +
                                    (attempt.param.afterRetry ? "_AfterRetry" : "_Fresh");
                         });

}  // namespace
}  // namespace game::themed
