/*
 * Rides the motorcycle by scripted commands from fixed stations along the track and checks how it
 * moves: pulling away, climbing, landing, jumping and flipping. A test puts the bike down with
 * startAt, steers it with play, and reads speed, pitch or heights once afterwards. Where a brief
 * slip in between would matter, it passes a check to watch, which runs it again and again while
 * time goes on.
 */
#include "game/riding/bike_test.h"

namespace game {
namespace {

using Feel = BikeTest;

TEST_F(Feel, StandsStillThenPullsAwayLevelAndWithoutAHop) {
    startAt(0);
    play("wait 5");
    EXPECT_NEAR(position().x, 0, 0.01f);

    play("hold throttle");
    // Every watched tick below 10 adds its own length, so the sum is the time the bike needs to
    // reach 10: 1.5 to 1.9 s.
    float timeBelowTen = 0;
    watch(8, [&] {
        if (speed() < 10) timeBelowTen += kTickSeconds;
        ASSERT_NEAR(heightOf("front wheel"), 0.4f, 0.01f);
        ASSERT_NEAR(heightOf("rear wheel"), 0.4f, 0.01f);
    });
    EXPECT_NEAR(timeBelowTen, 1.7f, 0.2f);
    EXPECT_NEAR(speed(), 20, 1);

    play("ride to 199\nwait 0.5");  // his hints have a stop at 200
    EXPECT_NEAR(position().x, 200, 1);
    EXPECT_LT(speed(), 0.5f);
}

TEST_F(Feel, PullsALittleLessHardOffGround) {
    std::vector<std::pair<float, float>> speeds;   // after 1 s and after 8 s
    for (const float station : {0.0f, 2100.0f}) {  // tagged "Ground", and not
        startAt(station);
        play("hold throttle\nwait 1");
        const float early = speed();
        play("wait 7");
        speeds.emplace_back(early, speed());
    }
    // Entry 0 is the ride from 0, entry 1 the one from 2100. The tolerance of 0.2 keeps the early
    // ranges apart, 6.3 to 6.7 against 5.8 to 6.2, so equal pull on both surfaces fails.
    EXPECT_NEAR(speeds[0].first, 6.5f, 0.2f);
    EXPECT_NEAR(speeds[1].first, 6, 0.2f);
    EXPECT_NEAR(speeds[0].second, 20, 0.5f);
    EXPECT_NEAR(speeds[1].second, 18.5f, 0.5f);
}

TEST_F(Feel, ClimbsThirtyDegreesFromAStandstill) {
    startAt(300);
    play("hold throttle\nwait 4\nexpect crashed 0");
    EXPECT_GT(position().y, 10);
    EXPECT_NEAR(pitch(), 30, 4);
}

TEST_F(Feel, RunsThroughAQuarterPipeWithoutLosingSpeedOrGround) {
    startAt(600);
    play("ride to 649");
    // Contact is asserted throughout, as a short hop would be over before a single check at the
    // end.
    watch(0.35f, [] { ASSERT_TRUE(Motorcycle_Controller::onGround); });
    EXPECT_GT(speed(), 17);
    EXPECT_GT(pitch(), 45);
}

TEST_F(Feel, LandsASixMetreDropAndRidesOn) {
    startAt(900, 6);
    play("hold throttle\nwait 5\nexpect crashed 0");
    EXPECT_NEAR(heightOf("rear wheel"), 0.4f, 0.02f);
    EXPECT_GT(speed(), 15);
}

TEST_F(Feel, LeavesAKickerWithoutTumbling) {
    startAt(1200);
    play("ride to 1262\nhold");
    watch(5, [] { ASSERT_LT(std::abs(pitch()), 50); });
    EXPECT_GT(position().x, 1310);
}

TEST_F(Feel, BrakingInTheAirDoesNotThrowTheRiderOverTheBars) {
    play("load LEVEL1\nride to 296\nhold brake\nwait 4\nexpect crashed 0");
}

TEST_F(Feel, LeaningBackLiftsTheFrontWheelAndLeaningForwardDoesNotTipItOver) {
    startAt(0);
    play("hold throttle back\nwait 0.8");
    EXPECT_GT(heightOf("front wheel"), 0.8f);
    // Forward takes over from back while the front wheel is still in the air.
    play("hold throttle forward\nwait 6\nexpect crashed 0");
}

TEST_F(Feel, BothFlipsCanBeLandedAndScore) {
    for (const auto& [station, points] : {std::pair(1200, 100), std::pair(1500, 150)}) {
        startAt(float(station));
        play("ride to " + std::to_string(station + 200));
        // The exact 150 on the second ride also shows that the first ride's 100 is not carried
        // over, which would make 250.
        EXPECT_EQ(Motorcycle_Controller::score, points);
    }
}

}  // namespace
}  // namespace game
