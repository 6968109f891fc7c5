/*
 * Checks the intro flight, the view ahead of a fast bike, and the camera windows that the bike
 * rides through. The static flags outlive a scene, so the tests set them or load the scene afresh
 * before they look.
 */
#include "engine/content/scenes.h"
#include "engine/render/camera.h"
#include "game/riding/bike_test.h"
#include "game/riding/cameras/smooth_follow_cs.h"
#include "game/riding/contacts/triggercheck.h"

namespace game {
namespace {

using Cameras = BikeTest;

TEST_F(Cameras, TheIntroEndsWhereThePlayCameraStandsOrWhenItIsSkipped) {
    // Loads the scene itself, since startAt() would skip the intro.
    play("load ProvingGround\nwait 0.5\nexpect visible Skip 1\nexpect visible Accel 0");
    EXPECT_FALSE(mainCamera().enabled());
    play("down Accel\nwait 1\nup");
    EXPECT_LT(speed(), 0.1f);  // no head start on the clock
    ASSERT_TRUE(driver().waitUntil([] { return IntrocamState::nowstart; }, 8));
    // The flight must end where the play camera stands, or the picture would jump at the change.
    EXPECT_LT(glm::distance(tagged("Cam2").position(), mainCamera().object().position()), 0.1f);

    play("load ProvingGround\ntap Skip\nwait 0.3\nexpect visible Skip 0\nexpect visible Accel 1");
    EXPECT_TRUE(mainCamera().enabled());  // although it was skipped before the camera was due off
}

TEST_F(Cameras, OnlyAFreshStartFliesTheIntroOnceASavePointHasBeenTouched) {
    play("load ProvingGround\ntap Skip\nwait 0.3");
    triggercheck::savepos = {50, 0, 0};
    loadScene("ProvingGround");
    play("wait 0.3\nexpect visible Skip 0\nexpect pos body -0.2..0.2 * *");
    play("tap 1240 675\nwait 1.2\ntap Pausereplay\nwait 0.3\nexpect visible Skip 1");
}

TEST_F(Cameras, TheTrackASecondAheadAtTopSpeedIsInThePicture) {
    startAt(0);
    play("ride to 100");
    // The 22 units are the second ahead at top speed.
    const Vec3 ahead = mainCamera().worldToScreen({position().x + 22, 0, 0});
    EXPECT_TRUE(Rect(0, 0, 1280, 720).contains(ahead));
}

TEST_F(Cameras, APauseInACameraWindowDoesNotWindTheViewOn) {
    startAt(0);
    triggercheck::istriggered = true;
    play("wait 1");
    // The angle has reached 7 by now, and five seconds without game time must not add to it.
    setTimeScale(0);
    play("wait 5");
    EXPECT_NEAR(SmoothFollowCs::angle, 7, 0.1f);
}

TEST_F(Cameras, ACameraWindowThatEndsAsThePauseBeginsDoesNotThawTheGame) {
    // The window closes about a second after it opens. Trying each tick around that moment makes
    // one pause fall together with its end.
    for (int ticks = 54; ticks < 62; ++ticks) {
        startAt(1950);
        ASSERT_TRUE(driver().waitUntil([] { return triggercheck::istriggered; }, 1));
        for (int i = 0; i < ticks; ++i) driver().tick();
        play("tap 1240 675\nwait 1.5");
        EXPECT_EQ(timeScale(), 0) << ticks;
    }
}

}  // namespace
}  // namespace game
