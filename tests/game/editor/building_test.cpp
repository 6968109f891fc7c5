/*
 * Plays the level editor from the menu to the finish line through taps, drags and scripted waits,
 * then reads the game's shared state to see what came of them. Pieces are made from the palette,
 * listed in MainView::allobjs, and picked through RTController::selectedObject. Test rides start
 * from the same editor, so several tests ride twice to show that nothing of the first ride is left
 * over.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/content/templates.h"
#include "engine/platform/store.h"
#include "engine/world/layers.h"
#include "game/core/level_state.h"
#include "game/core/ride_state.h"
#include "game/editor/editor_test.h"
#include "game/editor/rt_controller.h"
#include "levelformat/piece_names.h"

namespace {

using namespace game;

// The pairs of layers that meet.
std::set<std::pair<int, int>> layerRule() {
    std::set<std::pair<int, int>> rule;
    for (int a = 0; a < Layers::kCount; ++a) {
        // Starting at a lists each pair once, and includes a layer meeting itself.
        for (int b = a; b < Layers::kCount; ++b) {
            if (layers().meet(a, b)) rule.emplace(a, b);
        }
    }
    return rule;
}

// Backs out of the form by each of its steps before filling it in. The name typed as Jo_e-1 is
// stored as Joe1, without the underscore and the dash.
TEST_F(EditorTest, AFormFilledInLeadsToALevelThatIsBuiltAndRidden) {
    play(R"(await Menu
            wait 2
            tap UserlvlBtn
            wait 1.5
            tap openCreatedLevels
            wait 1.5
            tap createlvlbtn
            wait 1.5
            tap nobtn
            tap backSelTheme
            tap nobtn
            wait 2
            expect scene Menu
            tap createlvlbtn
            wait 1.5
            tap desertTheme
            tap 250Mts
            tap enterNameSrart
            wait 1
            expect visible tutorialpopup 0
            tap desertTheme
            type Jo_e-1
            tap enterNameSrart
            wait 1
            expect stored myuname Joe1
            tap nobtn
            await LevelEditor
            wait 2
            expect exists DesertTheme 1)");

    // Ten decks 23.5 apart, from 17 to 228.5, with every second one 0.1 higher. The view is moved
    // along first, to bring each place within reach of the pointer.
    for (int i = 0; i < 10; ++i) {
        const float middle = 17 + 23.5f * float(i);
        panTo(middle - 8);
        put(make(0), {middle, kDeck + 0.1f * float(i % 2)});  // no hand is exact
    }
    tap(kTestRide);
    play("ride\nexpect crashed 0");
    EXPECT_NEAR(LeveltargetState::secondsRidden(), 14, 3);

    // The wait lets the completion screen open, and its replay button leads to a second ride.
    play("wait 6\ntap Replaya_lvl\nwait 2");
    tap(kTestRide);
    play("wait 0.5\nexpect visible Accel 1\nride to 30");
}

TEST_F(EditorTest, EveryButtonOfThePaletteIsReachedAndItsPiecePickedAndDeleted) {
    openEditor();
    drag({1100, 668}, {100, 668});
    // Longer than the drag before it, so the bar is back at its start. Neither drag may bring a
    // piece, though both begin on the palette.
    drag({100, 668}, {1200, 668});
    EXPECT_TRUE(MainView::allobjs.empty());

    // The arrow scrolls by 100 pixels, and the buttons are 106 apart.
    for (int button = 0, scrolled = 0; button < 20; ++button) {
        // Button 10 is at 100 + 1060 = 1160, but 11 would be at 1266, beyond the arrow at 1252.
        // One press brings it to 1166, and after nine presses button 19 is at 1214.
        if (button > 10) {
            tap({1252, 668});
            scrolled += 100;
        }
        tap({100 + 106 * button - scrolled, 668});
        ASSERT_EQ(MainView::allobjs.size(), 1u) << button;
        Object& piece = *MainView::allobjs.back();
        EXPECT_EQ(piece.name(), levelformat::kPieceNames.at(button));

        // A new piece is already selected; a tap on open sky lets go of it, so the next tap has to
        // pick it afresh.
        tap({20, 500});
        ASSERT_FALSE(RTController::selectedObject);
        // These two are touched 0.8 above their position, the others 0.3 below it on the side
        // nearer the camera.
        const float grip = piece.name() == "bomb" || piece.name() == "Booster" ? 0.8f : -0.3f;
        tap(onScreen(piece.position() + Vec3(0, grip, grip > 0 ? 0 : -2.3f)));
        ASSERT_EQ(RTController::selectedObject.get(), &piece) << piece.name();
        tap(kBin);
        ASSERT_TRUE(MainView::allobjs.empty());
    }
}

TEST_F(EditorTest, TheRingTurnsWithoutAJumpAndPausingSavesTheLevel) {
    openEditor();
    Object& ramp = make(5);
    drag(onScreen(ramp.position()), onScreen({12.5f, -3.25f, 0}));
    const Vec2 middle = onScreen(named("RotatingPlane").position());
    // A tap on the ring away from its handle must not turn the piece; angleBetween lets an angle
    // just under 360 count as near 0.
    tap(middle + Vec2(-55, 55));
    EXPECT_NEAR(angleBetween(0, ramp.angles().z), 0, 0.01f);
    drag(middle + Vec2(0, 78), middle + Vec2(78, 0));
    EXPECT_NEAR(ramp.angles().z, 270, 0.01f);
    EXPECT_LT(glm::distance(ramp.position(), {12.5f, -3.25f, 0}), 0.01f);

    // The drag is exact only to a hundredth, while the saved text is compared character by
    // character. The angle set as -90 is saved as 270.
    ramp.setPosition({12.5f, -3.25f, 0});
    ramp.setAngles({0, 0, -90});
    tap(kPause);
    EXPECT_EQ(store().getText(store().getText("createulevels")),
              "<levels skyno='0_1'><el name='Ramp' xx='12.5' yy='-3.25' rotz='270' /></levels>");
}

TEST_F(EditorTest, TheViewFlingsZoomsAndJumpsWithinItsLimits) {
    openEditor();
    const Vec3 grabbed{20, 10, 0};
    const Vec2 before = onScreen(grabbed);
    play("down 700 500\nmove 680 500\nup\nwait 2");
    EXPECT_NEAR(onScreen(grabbed).x, before.x - 20 - 200, 1);  // a fling goes ten times as far
    // Four long flings are more than enough to reach the limit, where the camera must stop at -20,
    // -10.
    for (int i = 0; i < 4; ++i) play("down 100 100\nmove 1000 540\nup\nwait 1");
    play(R"(expect pos Camera -20 -10 *
            down Zoomin
            wait 2
            up
            expect pos Camera * * -60.5..-60)");
    const Vec2 farOff = onScreen(grabbed);
    drag({900, 500}, {600, 450});
    // Even zoomed right out, the grabbed point follows the pointer by the same 300 and 50 pixels.
    EXPECT_LT(glm::distance(onScreen(grabbed), farOff - Vec2(300, 50)), 1);
    // The same button leads to the finish at first and back to the start on the second tap.
    play(R"(down Zoomout
            wait 2
            up
            tap Pointend
            wait 1
            expect pos Camera 240..242 * -30..-29.5
            tap Pointend
            wait 1
            expect pos Camera 12..14 * *)");
}

TEST_F(EditorTest, AFallBringsANewBikeAndTheEditButtonTakesItAway) {
    openEditor();
    put(make(1), {30, -11});
    tap(kTestRide);
    play("wait 0.1");
    // Taken while the first bike is whole, for comparison once the wreck has been replaced.
    const std::set<std::pair<int, int>> whole = layerRule();
    play("expect pos Crash * -41 *\nhold throttle");
    ASSERT_TRUE(driver().waitUntil([] { return Motorcycle_ControllerState::struck; }, 8));
    play("hold\nwait 1.5\nexpect crashed 0\nexpect pos body -5..-3 -5..-3 0");
    // The wreck's rule went with it: the new bike meets what the first one met.
    EXPECT_EQ(layerRule(), whole);
    tap(kEdit);
    play("wait 0.1\nexpect exists body 0\nexpect visible Accel 0\nexpect visible Zoomin 1");
}

TEST_F(EditorTest, ARiderThrownOverTheLineHasFinished) {
    openEditor();
    // Placed directly, without the palette: decks every 25 from 17 to 242, up to the line.
    for (int x = 17; x < 250; x += 25) instantiate("BoxBiglThin", {Vec3(x, kDeck, 0)});
    tap(kTestRide);
    play("ride to 247\nhold");
    // Set by hand just before the line, so that the rider crosses it as one already thrown.
    Motorcycle_ControllerState::struck = true;
    play("wait 0.9");
    ASSERT_TRUE(BodyTriggerCsState::Islevelcompleted);
    // No new bike comes for him: he lies there, crashed, until the completion screen opens.
    play("wait 0.5\nexpect crashed 1");
    play("wait 5\ntap Replaya_lvl\nwait 2");
    tap(kTestRide);
    // Riding on to 30 shows that neither the crash nor the finish carries over into the next ride.
    play("wait 0.1\nride to 30");
}

}  // namespace
