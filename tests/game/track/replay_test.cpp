#include <fmt/core.h>

#include "engine/render/camera.h"
#include "engine/world/find.h"
#include "engine/world/ref.h"
#include "support/game_test.h"

namespace {

using namespace engine;

class Replay : public GameTest {};

// Level 8 widens the view at one trigger and narrows it at the next. Left between the two, the
// replay must neither start wide nor swap wide and narrow.
TEST_F(Replay, LevelEightZoomsAsOnACleanRunAfterAReplayFromThePausePanel) {
    const auto fieldsOfView = [this] {
        std::vector<float> seen;
        play("tap Skip\n wait 0.5");
        seen.push_back(mainCamera().fieldOfView);
        for (const char* x : {"30", "60", "90"}) {
            play(std::string("ride to ") + x);
            seen.push_back(mainCamera().fieldOfView);
        }
        return seen;
    };
    play("load LEVEL8");
    const std::vector<float> clean = fieldsOfView();
    ASSERT_GT(clean[1], clean[0] + 5) << "the first trigger widens the view";

    play(R"(load LEVEL8
            tap Skip
            wait 0.5
            ride to 24
            hold brake
            wait 2
            hold
            expect pos body 24..36 * *
            tap 1240 675
            wait 1.2
            tap Pausereplay
            wait 0.5)");
    const std::vector<float> replayed = fieldsOfView();
    for (size_t i = 0; i < clean.size(); ++i) EXPECT_NEAR(replayed[i], clean[i], 1) << i;
}

/// The same inputs at the same ticks of a level give the same ride bit for bit, whether it is the
/// level's first run or a replay from the pause panel: nothing of one run may linger into the next.
/// The bike's position is taken at every tick, and each run is counted from its level's first
/// tick, since `tap Pausereplay` leaves the new level two ticks in where `load` leaves it one.
class RepeatedRun : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    /// The positions of the body at each tick of each run, from the first tick it is there.
    std::vector<std::vector<Vec3>> runs;

    void SetUp() override {
        driver().afterTick = [this] {
            Object* now = findNamed("body");
            if (!now) return;
            if (!body_) runs.emplace_back();  // the last run's body went with its scene
            body_ = *now;
            runs.back().push_back(now->position());
        };
    }

    /// Settles on the start for a second of the level, then sets off and rides a stretch.
    void ride() {
        ASSERT_TRUE(driver().waitUntil([this] { return runs.back().size() >= 60; }, 5));
        play("tap Skip\n wait 1.5\n ride to 60\n hold");
    }

private:
    Ref<Object> body_;
};

TEST_P(RepeatedRun, AReplayFromThePausePanelRidesAsTheFirstRun) {
    play(std::string("load ") + GetParam());
    ride();
    const size_t ticks = runs[0].size();
    for (int replay = 1; replay <= 2; ++replay) {
        play("tap 1240 675\n wait 1.2\n tap Pausereplay");
        ride();
        ASSERT_EQ(runs.size(), size_t(replay + 1));
        ASSERT_EQ(runs[replay].size(), ticks) << "replay " << replay << " took longer or shorter";
        const std::vector<Vec3>& first = runs[0];
        const auto [at, seen] =
            std::mismatch(first.begin(), first.begin() + ticks, runs[replay].begin());
        EXPECT_TRUE(at == first.begin() + ticks)
            << "replay " << replay << " leaves the first run at tick " << at - first.begin()
            << fmt::format(": x {:.9g} against {:.9g}", at->x, seen->x);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, RepeatedRun, testing::Values("LEVEL1", "LEVEL9"),
                         [](const auto& level) { return std::string(level.param); });

}  // namespace
