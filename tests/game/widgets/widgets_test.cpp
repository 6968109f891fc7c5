/*
 * Drives the small interface parts of the Widgets and Carousels scenes with scripted gestures and
 * posted input events, then checks where they come to rest. Settings and stored values that a part
 * depends on are put in place before the step that uses them. Positions read while something still
 * moves are given as ranges.
 */
#include <fmt/core.h>

#include "engine/input/input.h"
#include "engine/platform/settings.h"
#include "game/widgets/swipe_control.h"
#include "support/game_test.h"

namespace {

using namespace game;
using Widgets = GameTest;

// The waits add up, so the flipbook is looked at after 0.5, 1.5 and 2.5 seconds: coin, wheel and
// coin again.
TEST_F(Widgets, AnimationsKeepTheirRhythm) {
    play("load Widgets");
    settings().set("developer-link", "more");
    play(R"(wait 0.5
            expect texture Flipbook coin
            expect pos Road2 3 0 20..25
            wait 1
            expect texture Flipbook wheel
            expect pos Spark1 -1.2..-1.1 -0.45..-0.4 0
            wait 1
            expect texture Flipbook coin
            expect pos Spark1 1.1..1.2 * 0
            expect visible Group2 0
            tap Knocked
            expect service "open more"
            wait 1
            expect pos Knocked 0.7..0.9 -4.5 -0.5..-0.3)");
}

// The limits 5 and 345 lie ten degrees either side of 355. As the range runs across zero, 355 + 10
// comes out as 5, and a plain comparison of the angles would get it wrong.
TEST_F(Widgets, ATiltedTitleStopsTenDegreesEitherSideAcrossNorth) {
    play("load Widgets");
    input().post(TiltEvent{{1, 0, 0}});
    play("wait 1\n expect angles Title 0 5 0");
    input().post(TiltEvent{{-3, 0, 0}});
    play("wait 1\n expect angles Title 0 345 0");
}

TEST_F(Widgets, StripsFollowLevelSwipesWithinTheirLimits) {
    // The stored count has to be there before the scene loads: with 3, lock3 is gone and lock4
    // remains. The first drag runs straight down and must not move the strip, while the second
    // goes 1000 pixels to the left.
    play(R"(store-int archerylocks 3
            load Widgets
            expect exists lock3 0
            expect exists lock4 1
            drag 900 200 900 500
            wait 1
            expect pos Swiped 0 0 0
            drag 1200 300 200 300 1
            expect pos Held -3.4..-2.9 0 0
            wait 3
            expect pos Swiped -20.6..-20 0 0
            expect pos Strip -1.02..-1 0 0)");
}

TEST_F(Widgets, ACarouselRestsOnWholePages) {
    play("load Carousels\n wait 0.5");
    const auto& control = named<SwipeControlXY>("Row");
    // Drags by a number of pages, to the left for a positive one, using the control's own pixels
    // per page.
    const auto slowDrag = [&](float fromX, float pages) {
        const float toX = fromX - pages * control.pxDistBetweenValues.x;
        return fmt::format("drag {} 360 {} 360 2", fromX, toX);
    };
    // Each step starts from the page where the one before it ended. A drag of 0.4 pages falls back
    // and one of 0.6 moves on; a tap at 800 goes a page forward, a tap at 500 a page back but not
    // below 0.
    const std::pair<std::string, float> steps[] = {
        {"tap 500 360", 0}, {slowDrag(800, 0.4f), 0}, {slowDrag(800, 0.6f), 1},  {"tap 800 360", 2},
        {"tap 500 360", 1}, {slowDrag(1000, 2), 1},   {slowDrag(450, -3.0f), 0},
    };
    for (const auto& [gesture, page] : steps) {
        play(gesture + "\n wait 2");
        EXPECT_NEAR(control.smoothValue.x, page, 0.01) << gesture;
    }
}

TEST_F(Widgets, ACarouselFollowsFingersButNotTheKeysHeldAsTouches) {
    play("load Carousels\n wait 0.5");
    named("Column").setActive(false);
    const auto& control = named<SwipeControlXY>("Row");
    const auto swipe = [&](int finger) {
        const float from = 800, to = from - control.pxDistBetweenValues.x;
        input().post(FingerEvent{FingerEvent::Action::Down, {from, 360}, finger});
        for (int step = 1; step <= 20; ++step) {
            play("wait 0.1");
            const float x = from + (to - from) * float(step) / 20;
            input().post(FingerEvent{FingerEvent::Action::Move, {x, 360}, finger});
        }
        // The finger rests before it lifts, so the release carries no speed.
        play("wait 0.5");
        input().post(FingerEvent{FingerEvent::Action::Up, {to, 360}, finger});
        play("wait 2");
        return control.smoothValue.x;
    };
    EXPECT_NEAR(swipe(3), 1, 0.01);
    // Held keys press as touches numbered from 100; the control keeps no place for them.
    EXPECT_NEAR(swipe(120), 1, 0.01);
}

TEST_F(Widgets, AStripButtonTakesATapButNotADrag) {
    play("load Carousels\n wait 0.5");
    named("Row").setActive(false);  // of two controls, the later one decides what was a tap
    // A drag of only 20 pixels already counts as no tap, so the text stays empty until the real
    // tap at the same spot.
    play(R"(drag 100 400 120 400
            expect text Tapped
            wait 1
            tap 100 400
            expect text Tapped Clicked On Button1)");
}

}  // namespace
