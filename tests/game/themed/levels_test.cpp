#include "game/themed/progress.h"
#include "game/themed/ride_fixture.h"

namespace game::themed {
namespace {

std::vector<std::string> levelNames() {
    std::vector<std::string> names;
    for (int theme = 1; theme <= kThemeCount; ++theme) {
        for (int level = 1; level <= kLevelsPerTheme; ++level) {
            names.push_back(fmt::format("Theme{}_Level{}", theme, level));
        }
    }
    return names;
}

/// All but the first, which teaches the throttle.
std::vector<std::string> laterLevels() {
    std::vector<std::string> names = levelNames();
    names.erase(names.begin());
    return names;
}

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

TEST_P(EveryLevel, ARiderWhoLoopsOverIsDownWithinASecond) {
    play("wait 3.5\nhold throttle back");
    EXPECT_LT(secondsAliveOverturned(8), 1);
}

INSTANTIATE_TEST_SUITE_P(PellwynRide, EveryLevel, testing::ValuesIn(levelNames()),
                         [](const auto& level) { return level.param; });

class LaterLevel : public RideFixture, public testing::WithParamInterface<std::string> {};

TEST_P(LaterLevel, IsNotWonByTheThrottleAlone) {
    for (const float start : {0.5f, 1.5f, 3.0f}) {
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
