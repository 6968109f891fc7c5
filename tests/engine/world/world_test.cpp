/*
 * Checks the life of objects and components, lookup, timed calls, routines and parenting by
 * comparing the exact order of events. Probes write their object's name and the event into one
 * shared journal, which a test takes or clears between steps. Nothing is started, run or destroyed
 * on schedule until tick goes through the stages of a game tick.
 */
#include "engine/world/world.h"

#include <gmock/gmock.h>

#include "engine/world/find.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Global, so it outlives each test's world; entries left by one test are still there for the next
// unless cleared.
std::vector<std::string> journal;

std::vector<std::string> takeJournal() {
    return std::exchange(journal, {});
}

class Probe : public Component {
public:
    std::function<void()> eachFrame;

    void describe(Schema& schema) override {
        schema.method("ring", [this] { note("ring"); });
        schema.method<int>("count", [this](int n) { note(std::to_string(n)); });
    }
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onFrame() override {
        if (eachFrame) eachFrame();
    }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

    // Shows how far a routine got: "before" ahead of the wait, "after" behind it. With fail set,
    // looking up an object that does not exist raises a fault in between.
    Routine waitAndNote(float time, bool fail = false) {
        note("before");
        co_await seconds(time);
        if (fail) named("nothing");
        note("after");
    }

private:
    void note(const std::string& what) { journal.push_back(object().name() + " " + what); }
};

class WorldTest : public testing::Test {
protected:
    // The order matters: starts come before the first frame, and destructions come last, so an
    // object destroyed earlier can still be used for the rest of that tick.
    void tick(int count = 1) {
        for (; count > 0; --count) {
            gameClock().advance();
            world_.runStarts();
            world_.run(Step::Frame);
            world_.scheduler().run();
            world_.runDestructions();
        }
    }

    // Its tick runs everything in the world, not just the new probe, and the journal then drops
    // the create, enable and start entries.
    Probe& startedProbe(const std::string& name, Object* parent = nullptr) {
        Probe& probe = world_.create(name, parent).add<Probe>();
        tick();
        journal.clear();
        return probe;
    }

    World world_;
};

TEST_F(WorldTest, AComponentStartsOnceWhenItFirstRuns) {
    Object& parent = world_.create("parent");
    parent.setActive(false);
    Probe& probe = world_.create("a", &parent).add<Probe>([](Probe& p) { p.setEnabled(false); });
    tick();
    EXPECT_THAT(takeJournal(), IsEmpty());

    parent.setActive(true);
    tick();
    // An active object is enough for creation; enabling and starting wait for the component's own
    // switch.
    EXPECT_THAT(takeJournal(), ElementsAre("a create"));

    probe.setEnabled(true);
    tick();
    probe.setEnabled(false);
    probe.setEnabled(true);
    tick();
    parent.destroy();
    tick();
    // Switching off and on again repeats disable and enable but not start. Destroying the parent
    // takes the child's component through disable and destroy.
    EXPECT_THAT(takeJournal(), ElementsAre("a enable", "a start", "a disable", "a enable",
                                           "a disable", "a destroy"));
}

TEST_F(WorldTest, LookupSeesActiveObjectsUnderTheirPresentName) {
    Object& first = world_.create("twin");
    Object& second = world_.create("twin");
    second.setTag("Coin");
    EXPECT_EQ(findNamed("twin"), &first);
    first.setActive(false);
    EXPECT_EQ(findNamed("twin"), &second);
    second.setName("single");
    EXPECT_EQ(findNamed("twin"), nullptr);
    EXPECT_EQ(&tagged("Coin"), &named("single"));
    second.destroy();
    tick();
    EXPECT_THAT(allTagged("Coin"), IsEmpty());
}

TEST_F(WorldTest, AHandleEmptiesAtTheEndOfTheTickAndItsUseEndsOnlyThatStep) {
    const Ref<Object> doomed = world_.create("doomed");
    int reached = 0;
    startedProbe("user").eachFrame = [&] { reached += int(doomed->name().size() > 0); };
    int neighbourFrames = 0;
    startedProbe("neighbour").eachFrame = [&] { ++neighbourFrames; };
    // Starting the neighbour ran a frame of the user too, which has already counted once.
    reached = 0;

    doomed->destroy();
    doomed->destroy();
    tick(3);
    EXPECT_FALSE(doomed);
    // In the first of the three ticks the object is still there, as destructions come last. The
    // other two frames each raise a fault, and the neighbour runs in all three.
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(world_.faultCount(), 2);
    EXPECT_EQ(neighbourFrames, 3);
}

TEST_F(WorldTest, WhatALastStepHangsOnItsObjectGoesWithIt) {
    struct Heirloom : Component {
        void onDestroy() override { world().create("heir", &object()).add<Probe>(); }
    };
    // This test does not use startedProbe, which would have cleared the journal.
    journal.clear();
    world_.create("doomed").add<Heirloom>().object().destroy();
    tick(2);
    // The heir is created under an object already being destroyed, so it goes with it and has no
    // "start".
    EXPECT_THAT(takeJournal(),
                ElementsAre("heir create", "heir enable", "heir disable", "heir destroy"));
    EXPECT_THAT(world_.objects(), IsEmpty());
}

TEST_F(WorldTest, CallsAndRoutinesKeepGameTime) {
    Probe& probe = startedProbe("a");
    probe.callRepeatedly("ring", 0.1f, 0.5f);
    probe.startRoutine(probe.waitAndNote(0.1f));
    tick(5);
    setTimeScale(0);
    tick(100);
    // Five ticks fall just short of 0.1 s, and the hundred at time scale 0 add nothing, so the
    // next tick brings both the call and the routine.
    EXPECT_THAT(takeJournal(), ElementsAre("a before"));

    setTimeScale(1);
    tick();
    EXPECT_THAT(takeJournal(), ElementsAre("a ring", "a after"));
    tick(60);
    probe.cancelCalls("ring");
    tick(60);
    probe.object().send("count", 7);
    // After the ring at 0.1 s come those at 0.6 and 1.1 s; the 60 ticks after the cancel add none.
    EXPECT_THAT(takeJournal(), ElementsAre("a ring", "a ring", "a 7"));
    // A wrong method name is refused when the call is asked for, not when it would be due.
    EXPECT_THROW(probe.callLater("misspelt", 1), Fault);
}

TEST_F(WorldTest, AFaultEndsItsRoutine) {
    Probe& probe = startedProbe("a");
    probe.startRoutine(probe.waitAndNote(0, true));
    tick(3);
    EXPECT_THAT(takeJournal(), ElementsAre("a before"));
    // One fault in three ticks: the failed routine is not resumed.
    EXPECT_EQ(world_.faultCount(), 1);
}

TEST_F(WorldTest, ASceneChangeEndsEverythingButWhatIsKept) {
    Probe& kept = startedProbe("kept", &world_.create("root"));
    // Set on the root, this also carries the child and its pending call and routine over.
    kept.object().parent()->keepAcrossScenes();
    Probe& gone = startedProbe("gone");
    for (Probe* probe : {&kept, &gone}) {
        probe->callLater("ring", 0.5f);
        probe->startRoutine(probe->waitAndNote(0.5f));
    }
    journal.clear();
    world_.beginScene("next");
    tick(60);
    EXPECT_THAT(takeJournal(),
                ElementsAre("gone disable", "gone destroy", "kept ring", "kept after"));
}

TEST_F(WorldTest, ChildrenFollowTheirParentAndKeepTheirPlaceWhenHandedOver) {
    Object& parent = world_.create("parent");
    Object& child = world_.create("child", &parent);
    child.setLocalPosition({1, 0, 0});
    const uint32_t version = child.poseVersion();
    parent.setAngles({0, 0, 90});
    parent.setLocalScale(Vec3(2));
    EXPECT_NE(child.poseVersion(), version);
    // Turning (1, 0, 0) by 90 degrees about z gives (0, 1, 0), and the scale doubles it to (0, 2,
    // 0).
    EXPECT_LT(glm::distance(child.position(), Vec3(0, 2, 0)), 1e-5);

    child.setParent(nullptr);
    child.setParent(&parent);
    // Both changes of parent keep the place in the world, so the local values come back as they
    // were.
    EXPECT_LT(glm::distance(child.localPosition(), Vec3(1, 0, 0)), 1e-5);
    EXPECT_EQ(child.localScale(), Vec3(1));
    // A parent under its own child would close a loop.
    EXPECT_THROW(parent.setParent(&child), Fault);
}

}  // namespace
}  // namespace engine
