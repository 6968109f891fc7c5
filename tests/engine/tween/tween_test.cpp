/*
 * Runs tweens on one object, tick by tick, and checks where its position, angles, scale and colour
 * end up. The Probe on that object holds a colour for fades and counts the "done" messages that
 * finished tweens send. Time passes only in run, so whatever is checked before it must have
 * happened at the call itself.
 */
#include <gtest/gtest.h>

#include "engine/tween/path.h"
#include "engine/tween/tweens.h"
#include "engine/world/tinted.h"
#include "engine/world/world.h"

namespace engine {
namespace {

struct Probe : Component, Tinted {
    Color color;
    int calls = 0;
    // Does nothing by default, because calling an empty std::function throws.
    std::function<void()> then = [] {};

    Color tint() const override { return color; }
    void setTint(const Color& tint) override { color = tint; }
    void describe(Schema& schema) override {
        // The call is counted before then runs, so a callback that starts another tween is already
        // included.
        schema.method("done", [this] { ++calls, then(); });
    }
};

struct TweenTest : testing::Test {
    Tweens service;
    World scene;
    Object& object = scene.create("mover");
    Probe& probe = object.add<Probe>();

    void run(float seconds) {
        // Rounded, since a float product may fall just short of a whole number of ticks.
        for (long i = std::lround(seconds * kTicksPerSecond); i > 0; --i) {
            gameClock().advance();
            service.advance();
            scene.runDestructions();
        }
    }
};

TEST_F(TweenTest, AMoveChangesOnlyItsAxesAndStartsFromWhereTheDelayEnds) {
    moveTo(object, {.x = 10, .time = 1, .delay = 0.5f, .ease = Ease::linear});
    run(0.25f);
    object.setX(4);
    run(0.5f);
    object.setY(3);
    run(0.25f);
    // The delay ends at 0.5 s with x at 4. Half of the move is done at 1 s: 4 + (10 - 4) / 2 = 7.
    // The y set meanwhile is left alone.
    EXPECT_NEAR(object.position().x, 7, 1e-4);
    run(0.5f);
    EXPECT_EQ(object.position(), Vec3(10, 3, 0));
}

TEST_F(TweenTest, TheLaterStartedPrevails) {
    moveTo(object, {.x = 1, .time = 0.2f, .delay = 0.5f});
    moveTo(object, {.x = 9, .time = 2, .onComplete = "done"});
    run(3);
    // The first move waits 0.5 s and so starts while the second is under way. It takes over x, and
    // the displaced move does not report completion.
    EXPECT_EQ(object.position().x, 1);
    EXPECT_EQ(probe.calls, 0);

    moveTo(object, {.x = 9});
    moveTo(object, {.x = 2, .time = 0});
    // With a time of 0 the object is there at once, before any tick, and the move to 9 is
    // displaced.
    EXPECT_EQ(object.position().x, 2);
    run(1);
    EXPECT_EQ(object.position().x, 2);
}

TEST_F(TweenTest, AskingEveryTickNeitherRestartsNorPilesUp) {
    for (int tick = 0; tick < 30; ++tick) {
        // Restarting on every request would never get past the 0.1 s delay, and piling up would
        // call "done" many times.
        moveTo(object, {.x = 5, .time = 0.4f, .delay = 0.1f, .onComplete = "done"});
        run(kTickSeconds);
    }
    EXPECT_EQ(object.position().x, 5);
    run(1);
    EXPECT_EQ(probe.calls, 1);
}

TEST_F(TweenTest, ACallbackMayAskForTheSameAgain) {
    probe.then = [&] { moveBy(object, {.x = 1, .time = 0.5f, .onComplete = "done"}); };
    probe.then();
    run(1.5f);
    // Each move takes 0.5 s and its callback asks for the next, so 1.5 s hold three, each adding 1
    // to x.
    EXPECT_EQ(probe.calls, 3);
    EXPECT_NEAR(object.position().x, 3, 1e-4);
}

TEST_F(TweenTest, ASwingTakesTheShorterWayThereAndBack) {
    object.setAngles({0, 0, -80});
    rotateTo(object, {.z = 80, .ease = Ease::linear, .loop = Loop::pingPong});
    run(0.75f);
    // From -80 to 80 the shorter way is 160 degrees through 0. After 0.75 of it the angle is -80 +
    // 120 = 40; a second later it is 80 - 120 = -40 on the way back, read as 320.
    EXPECT_NEAR(object.angles().z, 40, 0.01);
    run(1);
    EXPECT_NEAR(object.angles().z, 320, 0.01);
}

TEST_F(TweenTest, APauseHoldsOnlyThoseThatHeedTheTimeScale) {
    setTimeScale(0);
    moveTo(object, {.x = 1});
    scaleTo(object, {.x = 2, .ignoreTimeScale = true});
    run(1);
    EXPECT_EQ(object.position().x, 0);
    EXPECT_EQ(object.localScale(), Vec3(2, 1, 1));
}

TEST_F(TweenTest, FadesReachChildrenAndOutliveThem) {
    Probe& kept = scene.create("kept", &object).add<Probe>();
    Object& lost = scene.create("lost", &object);
    lost.add<Probe>();
    kept.color.a = 0.5f;

    fadeFrom(object, {.alpha = 0, .delay = 1});
    // The starting alpha applies at once, although the fade itself waits a second.
    EXPECT_EQ(kept.color.a, 0);
    lost.destroy();
    run(2);
    // Each colour returns to the alpha it had before, 0.5 here and 1 on the parent, not to a
    // shared value.
    EXPECT_EQ(kept.color.a, 0.5f);
    EXPECT_EQ(probe.color.a, 1);

    fadeTo(object, {.alpha = 0});
    // Here the tween's own target goes while the fade is running; the ticks that follow must cope
    // with that.
    object.destroy();
    run(1);
}

TEST_F(TweenTest, APathPassesItsNodesUntilStopped) {
    Path& path = scene.create("path").add<Path>();
    path.nodes = {{0, 0, 0}, {4, 2, 0}, {4, 8, 1}};
    moveAlong(object, path, {.time = 2, .ease = Ease::linear, .onComplete = "done"});
    run(1);
    stopTweens(object);
    run(2);
    // Half the time reaches the middle node although the second leg is longer, so the legs share
    // the time equally. Once stopped, the object stays there and "done" is not sent.
    EXPECT_LT(glm::distance(object.position(), path.nodes[1]), 1e-3);
    EXPECT_EQ(probe.calls, 0);
}

}  // namespace
}  // namespace engine
