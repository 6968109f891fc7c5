/*
 * Lays a flat track in the editor, sets a piece on it and starts a test ride, to see what the
 * piece does to the bike and what is left of it afterwards.
 */
#include "engine/content/templates.h"
#include "engine/physics/rigid_body.h"
#include "game/core/ride_state.h"
#include "game/editor/editor_test.h"

namespace {

using namespace game;

/// A test ride along a flat track with one piece on it.
class PieceTest : public EditorTest {
protected:
    void rideTowards(std::string_view piece) {
        openEditor();
        // Boxes 25 long, set 25 apart, join into one deck from x = 5 to 80.
        for (float x : {17.5f, 42.5f, 67.5f}) instantiate("BoxBiglThin", {Vec3(x, kDeck, 0)});
        instantiate(piece, {Vec3(30, kDeck, 0)});
        tap(kTestRide);
        play("ride to 25");
    }
};

TEST_F(PieceTest, ABoosterPushesAlsoAfterARespawn) {
    rideTowards("Booster");
    play("ride to 50");
    EXPECT_GT(named<RigidBody>("body").velocity().x, 25);

    // Sets the crash flag by hand, so that the booster is met a second time after a respawn.
    Motorcycle_ControllerState::struck = true;
    play("hold\nwait 1.5\nride to 50");
    EXPECT_GT(named<RigidBody>("body").velocity().x, 25);
}

TEST_F(PieceTest, ABombBlastsButStaysInTheLevel) {
    rideTowards("bomb");
    play("wait 0.6\nexpect crashed 1\nhold\nwait 5\nexpect pos bomb 30 -5 0");
}

TEST_F(PieceTest, AfterDynamiteTheBikeComesBackAtTheSavePoint) {
    rideTowards("SavePoint");
    // It lies 15 past the save point, so a return to x = 29..31 can only be the save point's
    // doing.
    instantiate("Dynamite", {Vec3(45, kDeck, 0)});
    ASSERT_TRUE(driver().waitUntil([] { return Motorcycle_ControllerState::struck; }, 2));
    play("hold\nwait 2\nexpect crashed 0\nexpect pos body 29..31 -5..-3 0");
}

TEST_F(PieceTest, TheSpinnerTurnsButKeepsTheAngleThatIsSaved) {
    openEditor();
    instantiate("CircleRotater");
    play("wait 1\nexpect angles CircleRotater 0 0 0\nexpect angles Wheel 0 0 305..315");
}

}  // namespace
