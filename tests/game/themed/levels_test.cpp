#include <fmt/ranges.h>

#include "game/themed/progress.h"
#include "game/themed/ride_fixture.h"

namespace game::themed {
namespace {

class EveryLevel : public RideFixture, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override { play("load " + GetParam()); }

    static int countNamed(const char* name) {
        int count = 0;
        while (Object* found = findNamed(name)) {
            found->setName("Counted");
            ++count;
        }
        return count;
    }
};

TEST_P(EveryLevel, IsFinishedInGoodTimeAlongItsCoins) {
    play("wait 0.1");
    const int coins = countNamed("Coin");
    play("load " + GetParam());
    play("ride\nexpect scene LevelComplete");
    EXPECT_GE(State::gameTime, 20);
    EXPECT_LE(State::gameTime, 55);  // the clock runs on for five seconds behind the finish
    EXPECT_GE(State::coinCount / 5, coins * 9 / 10) << "of " << coins;
    EXPECT_GT(State::zombieCount, 0);
}

TEST_P(EveryLevel, ResumesAtItsCheckPointAfterAFall) {
    const Vec3 checkPoint = named("RespawnPos").position();
    play(fmt::format("ride to {}", checkPoint.x + 1));
    fallOff();
    const int coins = State::coinCount;
    const float time = State::tempGameTime;
    EXPECT_GT(coins, 0);
    EXPECT_GT(time, 0);

    play("wait 2\ntap RETRY\nawait " + GetParam() + "\nwait 1.5");
    EXPECT_LT(glm::distance(position(), checkPoint), 0.5f);
    play(fmt::format("expect text CoinText {}\nexpect text TimeText {}", coins,
                     clockText(time + 1)));
    play("ride\nexpect scene LevelComplete");
}

// The test rider comes through however long a player waits before he sets off, from the start or
// from where RETRY leaves him: each of his stops watches everything that he must pass after it,
// whatever moment of its swing he comes to it in.
TEST_P(EveryLevel, IsRiddenByTheTestRiderAfterAnyWait) {
    std::vector<std::string> crashes;
    for (const bool afterRetry : {false, true}) {
        for (int tenths = 0; tenths <= 120; tenths += 5) {
            const float wait = float(tenths) / 10;
            forgetCheckPoint();
            play("hold\nload " + GetParam());
            if (afterRetry) {
                play(fmt::format("ride to {}", named("RespawnPos").position().x + 1));
                fallOff();
                play("wait 2\ntap RETRY\nawait " + GetParam());
            }
            try {
                play(fmt::format("wait {}\nride\nexpect scene LevelComplete", wait));
            } catch (const std::exception& failure) {
                crashes.push_back(fmt::format("{} {} s: {}", afterRetry ? "after RETRY" : "fresh",
                                              wait, failure.what()));
            }
        }
    }
    EXPECT_TRUE(crashes.empty()) << fmt::format("{}", fmt::join(crashes, "\n"));
}

// Two things keep a rider from riding on upside down: leaning stops short of the steepest that
// he survives, and past it he is down. Each part of this fails without its own.
TEST_P(EveryLevel, ARiderWhoLoopsOverIsDownWithinASecond) {
    play("wait 3.5\nhold throttle back");
    float steepest = 0;  // up to the tick he went down, if he did
    driver().waitUntil(
        [&] {
            steepest = std::max(steepest, std::abs(pitch()));
            return riderHasCrashed();
        },
        3);
    EXPECT_LT(steepest, kOverturned) << "leaning back alone must not stand the bike on its tail";
    ASSERT_FALSE(riderHasCrashed()) << "at " << position().x;

    // Pushed on over, as a bump could do: he is down before the bike is past upright, not later
    // as his back meets the ground. The controls let go first, or the lean would take the push
    // back.
    play("hold\nwait 0.05");
    float steepestAlive = 0;
    driver().waitUntil(
        [&] {
            bike().body->setAngularVelocity(bike().body->object().forward() * 4.0f);
            if (riderHasCrashed()) return true;
            steepestAlive = std::max(steepestAlive, std::abs(pitch()));
            return false;
        },
        1.5f);
    EXPECT_TRUE(riderHasCrashed());
    EXPECT_LT(steepestAlive, 90) << "alive on his back";
}

// Held through the roll-in, leaning back rears the bike up before the ride starts, and the throttle
// then pulls it from a standstill.
TEST_P(EveryLevel, LeaningBackFromTheFirstTickNeverTurnsItOver) {
    play("hold back\nwait 0.3\nhold back throttle");
    float steepest = 0;
    driver().waitUntil(
        [&] {
            steepest = std::max(steepest, pitch());
            return riderHasCrashed();
        },
        4);
    EXPECT_FALSE(riderHasCrashed()) << "at x " << position().x;
    EXPECT_LT(steepest, 70);
}

INSTANTIATE_TEST_SUITE_P(PellwynRide, EveryLevel, testing::ValuesIn(levelNames()),
                         [](const auto& level) { return level.param; });

/// Draws small, for the pictures that the next test compares.
class EveryLevelSeen : public SeenRideFixture, public testing::WithParamInterface<std::string> {};

TEST_P(EveryLevelSeen, NothingHidesTheRider) {
    play("load " + GetParam());
    const float mouth = findNamed("Finish")->position().x + 20;  // where the skull swallows him
    std::vector<float> hidden;  // x where less than a quarter of him shows, every 0.2 s
    int ticks = 0;
    driver().afterTick = [&] {
        if (++ticks % int(0.2f / kTickSeconds) != 0 || sceneName() != GetParam()) return;
        const float x = position().x;
        if (x > 2 && x < mouth && riderPixels() < riderPixelsInTheOpen() / 4) {
            hidden.push_back(x);
        }
    };
    play("ride\nwait 1.2");  // and on past the finish, as the camera swings round behind him
    driver().afterTick = nullptr;
    EXPECT_TRUE(hidden.empty()) << "hidden at x " << fmt::format("{:.0f}", fmt::join(hidden, " "));
}

// Nor at a stop a few metres past the check point, where a rider pulls up to look at it.
TEST_P(EveryLevelSeen, NothingHidesARiderStoppedPastTheCheckPoint) {
    play("load " + GetParam());
    const float line = named("RespawnPos").position().x - 6;
    for (const float brakeBefore : {4.0f, 3.0f, 2.0f}) {
        play(fmt::format("load {}\nride to {}\nhold brake", GetParam(), line - brakeBefore));
        driver().waitUntil([&] { return std::abs(speed()) < 0.05f || riderHasCrashed(); }, 3);
        ASSERT_FALSE(riderHasCrashed());
        play("wait 1");
        EXPECT_GE(riderPixels(), riderPixelsInTheOpen() / 2)
            << "stopped " << position().x - line << " m past it";
    }
}

INSTANTIATE_TEST_SUITE_P(PellwynRide, EveryLevelSeen, testing::ValuesIn(levelNames()),
                         [](const auto& level) { return level.param; });

struct Wait {
    const char* level;
    float brakeAt;  // m; the bike comes to rest a few metres on
    std::vector<const char*> traps;
    float height;  // m above the trap's origin that must be seen too: the top of what kills
};

class WhileTheRiderWaits : public RideFixture, public testing::WithParamInterface<Wait> {};

TEST_P(WhileTheRiderWaits, WhatHeTimesStaysInThePicture) {
    const Wait& wait = GetParam();
    play(fmt::format("load {}\nride to {}\nhold brake\nwait 1.5", wait.level, wait.brakeAt));
    float unseen = 0;  // s
    driver().waitUntil(
        [&] {
            if (riderHasCrashed()) return true;
            for (const char* trap : wait.traps) {
                const Vec3 origin = findNamed(trap)->position();
                const bool seen = isInPicture(origin) && isInPicture(origin + kUp * wait.height);
                unseen += seen ? 0 : kTickSeconds;
            }
            return false;
        },
        5);
    EXPECT_FALSE(riderHasCrashed());
    EXPECT_EQ(unseen, 0) << "stopped at x " << position().x;
}

// Before the crushers of Closing Time, the toad that leaps on Toadstool Hop's jetty and the one
// beyond Gator Alley's check point.
INSTANTIATE_TEST_SUITE_P(PellwynRide, WhileTheRiderWaits,
                         testing::Values(Wait{"Theme1_Level5", 99, {"Weight2", "Weight3"}, 2.5f},
                                         Wait{"Theme3_Level1", 230.5f, {"Toad2"}, 2},
                                         Wait{"Theme3_Level2", 240, {"Toad"}, 2}),
                         [](const auto& wait) { return std::string(wait.param.level); });

struct Miss {
    const char* level;
    float start;  // s after the level opens
    const char* keys;
};

class AMissedJump : public RideFixture, public testing::WithParamInterface<Miss> {};

// A wheelie that comes down short of a lip once caught the front wheel on it, and the bike hung
// there, alive, against the face of the landing, until the throttle hauled it out.
TEST_P(AMissedJump, IsAFall) {
    const Miss& miss = GetParam();
    play(fmt::format("load {}\nwait {}\nhold {}", miss.level, miss.start, miss.keys));
    float stalled = 0;  // s alive at a standstill with the throttle held
    float longest = 0;
    ASSERT_TRUE(driver().waitUntil(
        [&] {
            if (sceneName() != miss.level) return true;
            const bool stuck = !riderHasCrashed() && std::abs(speed()) < 0.5f;
            stalled = stuck ? stalled + kTickSeconds : 0;
            longest = std::max(longest, stalled);
            return false;
        },
        60))
        << "still riding, at x " << position().x;
    EXPECT_EQ(sceneName(), "LevelFail");
    EXPECT_LT(longest, 1) << "hung at x " << position().x;
}

// After the short gator jump of Gator Alley, and at the last of its three gators.
INSTANTIATE_TEST_SUITE_P(PellwynRide, AMissedJump,
                         testing::Values(Miss{"Theme3_Level2", 1, "throttle back"},
                                         Miss{"Theme3_Level2", 4, "throttle back"}),
                         [](const auto& miss) {
                             return fmt::format("{}_from{}s", miss.param.level, miss.param.start);
                         });

class LaterLevel : public RideFixture, public testing::WithParamInterface<std::string> {};

TEST_P(LaterLevel, IsNotWonByTheThrottleAlone) {
    for (float start = 0.5f; start <= 10; start += 0.5f) {
        SCOPED_TRACE(fmt::format("throttle from {} s", start));
        forgetCheckPoint();  // each try is a first attempt
        play(fmt::format("hold\nload {}\nwait {}\nhold throttle", GetParam(), start));
        ASSERT_TRUE(driver().waitUntil([&] { return sceneName() != GetParam(); }, 90))
            << "the bike is trapped";
        EXPECT_EQ(sceneName(), "LevelFail");
    }
}

INSTANTIATE_TEST_SUITE_P(PellwynRide, LaterLevel, testing::ValuesIn(laterLevels()),
                         [](const auto& level) { return level.param; });

}  // namespace
}  // namespace game::themed
