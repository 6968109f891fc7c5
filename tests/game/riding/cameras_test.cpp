#include "engine/render/camera.h"
#include "game/riding/bike_test.h"
#include "game/riding/cameras/smooth_follow_cs.h"
#include "game/riding/contacts/triggercheck.h"

namespace game {
namespace {

using Cameras = BikeTest;

TEST_F(Cameras, TheIntroEndsWhereThePlayCameraStandsOrWhenItIsSkipped) {
    play("load ProvingGround\nwait 0.5\nexpect visible Skip 1\nexpect visible Accel 0");
    EXPECT_FALSE(mainCamera().enabled());
    ASSERT_TRUE(driver().waitUntil([] { return IntrocamState::nowstart; }, 8));
    EXPECT_LT(glm::distance(tagged("Cam2").position(), mainCamera().object().position()), 0.1f);

    play("load ProvingGround\ntap Skip\nwait 0.3\nexpect visible Skip 0\nexpect visible Accel 1");
    EXPECT_TRUE(mainCamera().enabled());  // although it was skipped before the camera was due off
}

TEST_F(Cameras, TheTrackASecondAheadAtTopSpeedIsInThePicture) {
    startAt(0);
    play("ride to 100");
    const Vec3 ahead = mainCamera().worldToScreen({position().x + 22, 0, 0});
    EXPECT_TRUE(Rect(0, 0, 1280, 720).contains(ahead));
}

TEST_F(Cameras, APauseInACameraWindowDoesNotWindTheViewOn) {
    startAt(0);
    triggercheck::istriggered = true;
    play("wait 1");
    setTimeScale(0);
    play("wait 5");
    EXPECT_NEAR(SmoothFollowCs::angle, 7, 0.1f);
}

}  // namespace
}  // namespace game
