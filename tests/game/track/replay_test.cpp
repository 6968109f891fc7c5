#include "engine/render/camera.h"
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

}  // namespace
