/*
 * Drives the bike by scripted keys and taps, then compares its speed, pitch, place and the stored
 * counts with fixed numbers. Play runs a script and returns what its print commands wrote, and
 * keys that are held stay down from one call to the next until another hold replaces them. State
 * is static and outlives a scene, so what one load leaves there is still seen after the next. The
 * last suite repeats the touch controls on two sizes of screen.
 */
#include "engine/audio/audio.h"
#include "engine/render/animator.h"
#include "game/themed/ride/smooth_follow_camera.h"
#include "game/themed/ride_fixture.h"

namespace game::themed {
namespace {

/// On a level track; see tests/assets/scenes/themed/strip.yaml.
class Ride : public RideFixture {
protected:
    void SetUp() override { play("load Strip"); }
};

TEST_F(Ride, EveryBikeRollsInWithEveryRider) {
    // The choice outlives the game in this process, and the tests after this one ride bike 1.
    struct PutBack {
        // Done in a destructor so that the choice goes back to 0 even when play throws out of the
        // loops.
        ~PutBack() { State::bikeNumber = State::characterNumber = 0; }
    } putBack;
    for (int bikeNumber = 0; bikeNumber < kItemCount; ++bikeNumber) {
        for (int characterNumber = 0; characterNumber < kItemCount; ++characterNumber) {
            State::bikeNumber = bikeNumber;
            State::characterNumber = characterNumber;
            SCOPED_TRACE(fmt::format("bike {}, rider {}", bikeNumber, characterNumber));
            // Loaded afresh for each pair, after the choice is set. By 3.5 the roll-in is over,
            // which the check of AutoMaticMove confirms.
            play("load Strip\nwait 3.5\nexpect crashed 0");
            EXPECT_FALSE(bike().AutoMaticMove);
            EXPECT_LT(glm::distance(bike()._character->position(), named("seat").position()),
                      0.01f);
            // The rider's clips are named from 1 and bikes are numbered from 0, so bike 0 must
            // play clip "1".
            EXPECT_TRUE(bike()._character->get<Animator>().isPlaying(
                std::to_string(State::bikeNumber + 1)));
        }
    }
}

// A rider who holds the bike back on its roll-in, from the first tick, stops it or lets it creep,
// while the camera drifts on round it: it once swept through him, his handlebars filling the
// picture, in every world.
TEST_F(Ride, TheRollInCameraKeepsOffABikeHeldBack) {
    for (const char* keys : {"", "brake", "throttle brake", "brake back"}) {
        SCOPED_TRACE(keys);
        // The keys go down before the load, so that they already act on the first tick of the
        // roll-in.
        play(fmt::format("hold {}\nload Strip", keys));
        const Object& camera = *findTagged("MainCamera");
        const Object& target = *camera.get<SmoothFollowCamera>().target;
        float nearest = 1e9f;
        // The condition never comes true, so the wait runs its full length and serves only to
        // sample the distance as it goes.
        driver().waitUntil(
            [&] {
                nearest = std::min(nearest, glm::distance(camera.position(), target.position()));
                return false;
            },
            10);
        EXPECT_GT(nearest, 4.5f);  // the drift stops at 6 m, and a bike that creeps on comes nearer
        EXPECT_TRUE(isInPicture(position()));
    }
}

TEST_F(Ride, PullsCoastsAndBrakesAsTheLevelsExpect) {
    play("wait 3.5\nhold throttle\nwait 2.2");
    EXPECT_NEAR(speed(), 18.4f, 0.2f);
    EXPECT_TRUE(audio().isPlaying(GameManager::_manager->_bikeFast));
    // A second reading at the same speed shows that 18.4 is the top speed and not a moment on the
    // way up.
    play("wait 2");
    EXPECT_NEAR(speed(), 18.4f, 0.2f);
    play("hold\nwait 1");
    EXPECT_NEAR(speed(), 13.7f, 0.4f);

    play("hold throttle\nwait 1");
    const float from = position().x;
    // Coasting from 18.4 to 13.7 covers about 16 in a second, so a distance near 5 can only come
    // from the brake.
    play("hold brake\nwait 1");
    EXPECT_NEAR(position().x - from, 5, 0.6f);
    EXPECT_TRUE(audio().isPlaying(GameManager::_manager->_bikeIdle));
}

TEST_F(Ride, LeaningNeverTurnsItOver) {
    for (const char* keys : {"throttle back", "back", "throttle forward", "forward"}) {
        SCOPED_TRACE(keys);
        play(fmt::format("load Strip\nwait 3.5\nhold {}", keys));
        float steepest = 0;
        driver().waitUntil(
            [&] {
                // The absolute value catches a tip either way, and the greatest is kept because
                // the bike may be level again by the end.
                steepest = std::max(steepest, std::abs(pitch()));
                return false;
            },
            5);
        EXPECT_LT(steepest, 75);
        EXPECT_EQ(play("print crashed"), "0\n");
    }
}

TEST_F(Ride, ARiderTurnedOntoHisBackOrHeadIsDownWithinASecond) {
    // A positive turn lifts the nose and puts him on his back; a negative one puts him on his
    // head.
    for (const float degrees : {100.0f, -100.0f}) {
        SCOPED_TRACE(degrees);
        play("load Strip\nride to 60\nhold throttle");
        // Over about the saddle, and dropped onto the track from a little above it.
        const Vec3 pivot = position() + kUp * 0.9f;
        const Quat turn = fromEuler({0, 0, degrees});
        for (Object* part : bike().object().children()) {
            // Swings each part round the pivot, then lifts it by 0.6. At 100 degrees a part 1
            // ahead of the pivot ends 0.17 behind it and 0.98 + 0.6 = 1.58 above it.
            part->setPosition(pivot + kUp * 0.6f + turn * (part->position() - pivot));
        }
        // The loop moves places only, so the body has to be turned as well. With the turn on the
        // left it acts about the world's axes, as it did on the places.
        bike().body->object().setRotation(turn * bike().body->object().rotation());
        EXPECT_EQ(play("wait 1\nprint crashed"), "1\n");
    }
}

TEST_F(Ride, TheBrakeCannotStopItOnAHurriedStretch) {
    play("ride to 205\nhold brake\nwait 2");
    EXPECT_NEAR(speed(), 9.4f, 1);  // brake and throttle take turns
    // The brake is still held here from the script before.
    play("wait 3");
    EXPECT_NEAR(position().x, 241, 2);  // stopped just behind the stretch
}

TEST_F(Ride, ABikeThatFinishesOnTheBrakeStillReachesTheResult) {
    play("ride to 296.5\nhold brake\nawait LevelComplete 20");
}

TEST_F(Ride, AZombieBehindTwoTriggersIsShotOnce) {
    play("ride to 170");
    EXPECT_EQ(State::zombieCount, 1);
    play("wait 1\nexpect pos Marker 160 5 3");
}

TEST_F(Ride, ALaterDeathKeepsWhatTheFirstCarriedOver) {
    play("ride to 110");
    fallOff();
    // Taken after the first fall, as the value that the second one must leave alone.
    const float time = State::tempGameTime;
    play("wait 2\ntap RETRY\nawait Theme1_Level1");  // the strip stands in for the first level
    play("wait 2");
    // Makes the two deaths differ: had the second stored its own count, it would be 100 or more
    // and not 15.
    State::coinCount += 100;
    fallOff();
    EXPECT_EQ(State::coinTempCount, 15);
    EXPECT_EQ(State::tempGameTime, time);
}

TEST_F(Ride, ReplayFromThePausePanelDoesNotWipeTheClockAtTheCheckPoint) {
    play("ride to 110\nhold\ntap PAUSE\nwait 0.5");
    // The printed text keeps its line end, which closes the command it is appended to below.
    const std::string time = play("print text TimeText");
    play("tap RETRY\nawait Theme1_Level1\nwait 0.5\nexpect text CoinText 15");
    play("expect text TimeText " + time);
}

TEST_F(Ride, APauseCutShortLeavesThePanelWhole) {
    play("wait 0.5\ntap PAUSE\nwait 1");
    const std::string place = play("print pos RETRY");
    // An even number of toggles ends paused again, as it began. At 0.1 apart, each cuts into the
    // panel's movement from the one before.
    for (int toggles = 0; toggles < 4; ++toggles) {
        GameManager::_manager->OnPauseClick();
        play("wait 0.1");
    }
    play("wait 1\nexpect timescale 0\nexpect text TimeText 0:00\nexpect pos RETRY " + place);
    EXPECT_EQ(named<ScreenPicture>("PAUSE").color.a, 0.5f);
}

TEST_F(Ride, TheTestBikeDrivesAndLeansByKeys) {
    play("load TestBike\nhold throttle\nwait 3");
    const auto& body = named<RigidBody>("body");
    EXPECT_NEAR(body.velocity().x, 18.4f, 0.3f);
    play("hold throttle back\nwait 0.4");
    EXPECT_GT(angleBetween(0, body.object().angles().z), 15);
}

TEST_F(Ride, OptionsThatNoLevelUsesWork) {
    play(R"(load Oddities
            wait 0.2
            ride to 40
            wait 4
            expect pos Crate 26 2 3
            expect pos Coin 0 0 0)");
}

class RideOnScreen : public Ride, public testing::WithParamInterface<const char*> {
protected:
    // Added in the constructor because SetUp already plays a script, by which time the size must
    // be known. GoogleTest has the parameter ready before it constructs the test.
    RideOnScreen() { arguments.insert(arguments.end(), {"--size", GetParam()}); }
};

TEST_P(RideOnScreen, EachControlAnswersAFingerOnItsPicture) {
    play("wait 3.5\ndown Accelerate\nwait 1.5\nexpect texture Accelerate throttle_down\nup");
    play("expect texture Accelerate throttle");
    EXPECT_GT(speed(), 12);
    play("down LeanBack\nwait 0.6\nup");
    EXPECT_GT(pitch(), 8);
    // The pause lets the bike come down from leaning back before it is leaned the other way.
    play("wait 0.8\ndown LeanForward\nwait 0.5\nup");
    EXPECT_LT(pitch(), -4);
    play("down Brake\nwait 1\nup");
    EXPECT_LT(speed(), 0.5f);
}

// One squat and one long shape, 1.6 and about 2.2 times as wide as high.
INSTANTIATE_TEST_SUITE_P(Shapes, RideOnScreen, testing::Values("1280x800", "2400x1080"));

}  // namespace
}  // namespace game::themed
