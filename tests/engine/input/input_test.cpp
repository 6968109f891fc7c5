/*
 * Posts events in a burst, then steps beginTick to check what each tick shows. A press and its
 * release posted together must come out in separate ticks, so code that polls once a tick misses
 * neither.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using enum FingerEvent::Action;

TEST(Input, AQuickTapIsSeenWholeAndWhereItLanded) {
    Input input;
    input.post(FingerEvent{Down, {10, 20}});
    input.post(FingerEvent{Up, {12, 20}});
    // Posted after the release, this move must wait for the third tick; the second still shows the
    // pointer at (12, 20).
    input.post(FingerEvent{Move, {500, 500}});

    input.beginTick();
    EXPECT_TRUE(input.pointerPressed() && input.pointerHeld());
    EXPECT_EQ(input.pointer(), Vec2(10, 20));

    input.beginTick();
    EXPECT_TRUE(input.pointerReleased() && !input.pointerHeld());
    EXPECT_EQ(input.pointer(), Vec2(12, 20));
    EXPECT_EQ(input.touches().at(0).delta, Vec2(2, 0));

    input.beginTick();
    EXPECT_TRUE(input.touches().empty());
    EXPECT_EQ(input.pointer(), Vec2(500, 500));
}

TEST(Input, AQuickKeyStrokeIsSeenWhole) {
    Input input;
    input.post(KeyEvent{Key::L, true});
    input.post(KeyEvent{Key::L, false});
    input.beginTick();
    EXPECT_TRUE(input.keyPressed(Key::L));
    input.beginTick();
    EXPECT_TRUE(input.keyReleased(Key::L));
    input.beginTick();
    EXPECT_FALSE(input.keyReleased(Key::L));
}

TEST(Input, ASecondFingerNeedsMultiTouchAndIsNotThePointer) {
    Input input;
    for (const bool multiTouch : {false, true}) {
        input.setMultiTouch(multiTouch);
        // The finger never lifts between rounds, so the press ignored in the first must not block
        // the second.
        input.post(FingerEvent{Down, {5, 5}, 1});
        input.beginTick();
        EXPECT_EQ(input.touches().size(), multiTouch ? 1u : 0u);
        EXPECT_FALSE(input.pointerPressed());
    }
}

TEST(Input, LosingTheFocusLetsGoOfEverything) {
    Input input;
    input.post(KeyEvent{Key::Up, true});
    input.post(FingerEvent{Down, {5, 5}});
    // No release is posted: this event must end both presses, but only after they have had their
    // own tick.
    input.post(FocusLostEvent{});
    input.beginTick();
    EXPECT_EQ(input.axis(InputAxis::Vertical), 1);
    input.beginTick();
    EXPECT_TRUE(input.keyReleased(Key::Up));
    EXPECT_EQ(input.touches().at(0).phase, TouchPhase::Cancelled);
}

}  // namespace
}  // namespace engine
