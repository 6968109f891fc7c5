#include "engine/physics/physics.h"
#include "game/core/ride_state.h"
#include "support/game_test.h"

namespace {

using namespace engine;

class Track : public GameTest {
protected:
    void SetUp() override { play("load TrackPieces"); }

    static void takeAway(const char* wheel) { named(wheel).setPosition({100, 0, 0}); }
};

TEST_F(Track, ALiftCarriesTheBikeUpOnceAndReturnsWhenItHasLeft) {
    play("wait 3\n expect pos Lift 0 3 0\n expect pos OnLift 0 3.5..3.7 0");
    takeAway("OnLift");
    play("wait 8\n expect pos Lift 0 3 0\n wait 2.5\n expect pos Lift 0 0 0");
    named("OnLift").setPosition({0, 0.7f, 0});
    play("wait 2\n expect pos Lift 0 0 0");
}

TEST_F(Track, PiecesGiveWayAndComeBackInTheirOwnTime) {
    play("wait 1\n expect pos Plank 0 0 5\n expect angles Seesaw 0 0 340");
    takeAway("OnPlank");
    takeAway("OnSeesaw");
    play(R"(wait 1
            expect exists Puff 1
            expect pos Plank * -9..-1 *
            wait 5.6
            expect exists Puff 0
            expect pos Plank 0 0 5
            expect angles Seesaw 0 0 340
            wait 3.6
            expect angles Seesaw 0 0 0
            expect pos Brick 0 -3..-2.7 15)");
}

TEST_F(Track, AShuttleRestsOnceAndASwingNever) {
    play(R"(wait 2
            expect angles Swing 0 0 280..281
            expect pos Shuttle 4 0 0
            wait 2
            expect angles Swing 0 0 79..80
            expect pos Shuttle 4 0 0
            wait 2
            expect pos Shuttle 7.9..8 0 0)");
}

TEST_F(Track, APauseStopsTimedMotionOnlyAndStoresUpNoPush) {
    play("wait 0.5");
    setTimeScale(0);
    play("wait 0.1");
    const float gear = named("Gear").angles().z;
    const float fan = named("Fan").angles().z;
    const float height = named("OnPad").position().y;
    play("wait 10.5");
    EXPECT_NEAR(std::abs(angleBetween(gear, named("Gear").angles().z)), 180, 0.1);
    EXPECT_EQ(named("Fan").angles().z, fan);

    setTimeScale(1);
    play("wait 0.5");
    EXPECT_GT(named("OnPad").position().y, height + 1);
    EXPECT_LT(named("OnPad").position().y, height + 5);
}

// A press that comes down on the bike throws the rider off as it meets it; from then on it stops
// where the wreck lies against it, though they met before the fall, rather than going on through
// it. It stops as it is seen: its body, which comes down a tick ahead of the picture, stays where
// the picture shows it, not up to a tick's travel (8 cm) lower for half a second.
TEST_F(Track, APressStopsAtAWreckThatLayUnderItWhenHeFell) {
    const Object& head = named("Stamp");
    const Object& wreck = named("UnderPress");
    // The ball's top, of radius 0.5.
    const auto top = [&] { return wreck.position().y + 0.5f; };
    // How far the top of the head's box, 1.8 m above its object, is felt from where it is drawn.
    float worst = 0;
    const auto feel = [&] {
        const Vec3 above = head.position() + Vec3(0, 4, 0);
        const auto hit = physics().raycast({above, -kUp}, 4);
        worst = std::max(worst, hit ? std::abs(hit->distance - 2.2f) : 4.0f);
    };
    ASSERT_TRUE(driver().waitUntil([&] { return head.position().y < top() + 0.05f; }, 5));
    game::Motorcycle_ControllerState::struck = true;
    play("wait 0.1");
    const float stopped = head.position().y;
    EXPECT_NEAR(stopped, top(), 0.05f);
    driver().afterTick = feel;
    play("wait 1");
    driver().afterTick = nullptr;
    EXPECT_NEAR(head.position().y, stopped, 0.01f);
    EXPECT_LT(worst, 0.01f);
    game::Motorcycle_ControllerState::struck = false;
}

}  // namespace
