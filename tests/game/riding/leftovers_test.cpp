/*
 * Lets a wheel with its cart settle on the ground, then pushes the cart and checks the wheel's
 * turning and both cameras.
 */
#include "game/riding/bike/leftovers.h"

#include "support/game_test.h"

namespace game {
namespace {

using RidingLeftovers = GameTest;

TEST_F(RidingLeftovers, ARayWheelCarriesItsCartAndTheCamerasFollow) {
    play("load RidingLeftovers\nwait 0.1");
    EXPECT_TRUE(wheelalignment::isair);
    play("wait 4\nexpect pos Wheel 0 0.5 0\nexpect pos Cart 0 0.65..0.75 0");
    EXPECT_FALSE(wheelalignment::isair);

    named<RigidBody>("Cart").setVelocity({5, 0, 0});
    play("wait 2");
    // In 2 s at 5 the cart covers 10, which over the wheel's radius of 0.5 makes 20 radians, about
    // 1146 degrees, in either direction.
    EXPECT_NEAR(std::abs(named<wheelalignment>("Wheel").rotationvalue), glm::degrees(10 / 0.5f),
                30);
    play(R"(expect pos "Side camera" 9.3..9.6 3 -9
            expect pos "Main Camera" 8..10 3.5..3.9 6)");
}

}  // namespace
}  // namespace game
