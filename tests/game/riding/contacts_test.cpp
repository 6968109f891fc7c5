/*
 * Puts the bike at stations of the proving ground, or things in its way, and checks what a touch
 * sets off. Much of the outcome is kept in static flags that a new scene does not clear by itself,
 * so several tests look at what remains after a restart or a pause.
 */
#include "engine/physics/collider.h"
#include "engine/world/world.h"
#include "game/core/editor_state.h"
#include "game/riding/bike_test.h"
#include "game/riding/contacts/tire_cam_switch.h"

namespace game {
namespace {

using Contacts = BikeTest;

TEST_F(Contacts, ABoosterOrABlastPushesForASecondAndNeverTheNextBike) {
    startAt(1797);
    play("hold throttle\nwait 2");
    EXPECT_GT(speed(), 22);

    // Left within its second, the push must not carry over to the bike of the next ride.
    for (const float station : {1801.0f, 1850.0f}) {  // a booster, a dynamite box
        startAt(station);
        // Waits only until the push begins, so that the restart falls within its second.
        ASSERT_TRUE(driver().waitUntil(
            [] { return tireCamSwitch::boosterEnable || tireCamSwitch::bombblasted; }, 1));
        startAt(0);
        play("wait 0.2");
        EXPECT_LT(speed(), 0.1f) << station;
    }
}

TEST_F(Contacts, DynamiteWrecksTheBikeAndTheFailOverlayLeadsToANewRide) {
    startAt(1840);
    play("hold throttle\nwait 2\nexpect crashed 1\nexpect exists \"rear fork\" 0\nwait 2");
    play("expect timescale 0\ntap LevelReplay\nwait 2\nexpect crashed 0\nexpect timescale 1");
    EXPECT_GT(position().x, 3);  // no intro, and the throttle is still held
    EXPECT_LT(position().x, 20);
}

TEST_F(Contacts, APauseStoresUpNoBlast) {
    startAt(1850);
    ASSERT_TRUE(driver().waitUntil([] { return tireCamSwitch::bombblasted; }, 1));
    setTimeScale(0);
    // Were the blast summed up over paused time, ten seconds of it would be let loose in the first
    // ticks after the pause.
    play("wait 10");
    setTimeScale(1);
    play("wait 0.05");
    EXPECT_LT(speed(), 5);
}

TEST_F(Contacts, OnlyExemptThingsMayTouchTheRider) {
    // The coin and the bare "Savepoint1" are exempt by name, the flag by its tag. The last two
    // show that neither a ground tag nor a missing one protects.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"Coin1", "Coin", false},  {"Ramp", "Inventory", false}, {"Flag", "Savepoint1", false},
        {"Savepoint1", "", false}, {"Beam", "Ground", true},     {"Crash", "", true}};
    for (const auto& [name, tag, crashes] : cases) {
        startAt(0);
        Object& thing = world().create(name);
        thing.setTag(tag);
        thing.setPosition({0, 2, 0});
        thing.add<BoxCollider>().trigger = true;
        play("wait 0.1");
        EXPECT_EQ(Motorcycle_Controller::struck, crashes) << name;
    }
}

TEST_F(Contacts, TouchingTheEndTwiceCompletesOnce) {
    // Stands in for the completion panel and counts how often it is started.
    struct Panel : Component {
        int starts = 0;
        void describe(Schema& schema) override {
            schema.method("Start", [this] { ++starts; });
        }
    };
    startAt(1900);
    const Panel& panel = world().create("Panel").add<Panel>();
    MainViewState::NewlevelCompletesetup = panel.object();
    named("LevelComplete_End").setTag("");  // "Finish" would switch the rider's trigger off
    // The end is moved onto the bike, away and back again, which makes two touches.
    for (float x : {1900.0f, 1910.0f, 1900.0f}) {
        named("LevelComplete_End").setX(x);
        play("wait 0.3");
    }
    // Waits long enough for a delayed second start to be counted as well.
    play("wait 4\nexpect crashed 0");
    EXPECT_EQ(panel.starts, 1);
}

}  // namespace
}  // namespace game
