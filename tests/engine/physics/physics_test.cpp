#include "engine/physics/physics.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>

#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh.h"
#include "engine/world/layers.h"
#include "engine/world/world.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Recorder : Component {
    std::vector<std::string> events;
    void add(const char* what, const Contact& c) { events.push_back(what + c.other.name()); }
    void onCollisionEnter(const Contact& contact) override { add("hit ", contact); }
    void onCollisionExit(const Contact& contact) override { add("left ", contact); }
    void onTriggerEnter(const Contact& contact) override { add("in ", contact); }
    void onTriggerExit(const Contact& contact) override { add("out ", contact); }
};

struct Yard {
    Layers layerTable;
    Physics simulation;
    World scene;

    void run(float seconds) {
        for (int i = 0; i < int(seconds * kTicksPerSecond + 0.5f); ++i) simulation.step();
    }
    Object& box(const char* name, Vec3 position, Vec3 size, Object* parent = nullptr) {
        Object& object = scene.create(name, parent);
        object.setPosition(position);
        object.add<BoxCollider>().size = size;
        return object;
    }
    RigidBody& ball(Vec3 position, float radius = 0.4f) {
        Object& object = scene.create("ball");
        object.setPosition(position);
        object.add<SphereCollider>().radius = radius;
        return object.add<RigidBody>();
    }
    /// A flat strip of triangles at y = 0, from x = -10 to 190.
    void strip() {
        auto mesh = std::make_shared<Mesh>();
        auto& indices = mesh->submeshes.emplace_back().indices;
        for (uint32_t i = 0; i <= 400; ++i) {
            for (float z : {-2.0f, 2.0f}) mesh->positions.emplace_back(i * 0.5f - 10, 0, z);
            for (uint32_t corner : {0, 1, 2, 2, 1, 3}) {
                if (i < 400) indices.push_back(2 * i + corner);
            }
        }
        scene.create("strip").add<MeshCollider>().mesh = mesh;
    }
};

struct PhysicsTest : testing::Test, Yard {};

TEST_F(PhysicsTest, AForceActsThroughAWholeTickAndAnImpulseAtOnce) {
    RigidBody& body = ball({});
    body.mass = 2;
    body.useGravity = false;
    body.freezePosition.z = true;
    body.maxAngularVelocity = 3;
    body.addForce({120, 0, 50});
    body.addForce({0, 4, 0}, ForceMode::Impulse);
    body.addTorque({0, 0, 100}, ForceMode::Impulse);
    run(0.1f);
    EXPECT_LT(glm::distance(body.velocity(), Vec3(1, 2, 0)), 1e-4f);
    EXPECT_NEAR(body.angularVelocity().z, 3, 0.02f);
}

TEST_F(PhysicsTest, AWheelRollsOverInnerEdgesAndSeamsWithoutAHopOrALostContact) {
    strip();
    for (int i = 0; i < 100; ++i) box("slab", {i * 2.0f, -0.5f, 10}, {2, 1, 4});
    RigidBody* wheels[] = {&ball({0, 0.39f, 0}), &ball({0, 0.39f, 10})};
    const Recorder& onStrip = wheels[0]->object().add<Recorder>();
    for (RigidBody* wheel : wheels) {
        wheel->setVelocity({18, 0, 0});
        wheel->setAngularVelocity({0, 0, -45});
    }
    for (int tick = 0; tick < 400; ++tick) {
        run(kTickSeconds);
        for (RigidBody* wheel : wheels) ASSERT_NEAR(wheel->object().position().y, 0.4f, 0.011f);
    }
    EXPECT_THAT(onStrip.events, ElementsAre("hit strip"));
}

TEST_F(PhysicsTest, NothingPassesThroughThinTrackAtFortyMetresASecond) {
    strip();
    std::vector<RigidBody*> shots;
    for (int i = 0; i < 12; ++i) {
        const Vec3 start(i * 3.0f, 3 + i * 0.013f, 0);
        shots.push_back(i % 2 ? &ball(start, 0.05f)
                              : &box("chip", start, Vec3(0.1f)).add<RigidBody>());
        shots.back()->setVelocity({0, -40, 0});
    }
    run(0.3f);
    for (const RigidBody* shot : shots) EXPECT_GT(shot->object().position().y, 0);
}

TEST_F(PhysicsTest, ContactsReachColliderAndBodyAndFollowEachCollidersOwnLayer) {
    Object& piece = scene.create("piece");
    piece.add<RigidBody>().kinematic = true;
    Object& ghost = box("ghost", {0, 2, 0}, {4, 0.2f, 4}, &piece);
    Object& deck = box("deck", {}, {4, 0.2f, 4}, &piece);
    ghost.setLayer(3);
    layerTable.setMeet(0, 3, false);
    box("gate", {0, 4, 0}, Vec3(1)).get<Collider>().trigger = true;
    const Recorder& ofPiece = piece.add<Recorder>();
    const Recorder& ofDeck = deck.add<Recorder>();
    RigidBody& body = ball({0, 6, 0});
    const Recorder& ofBall = body.object().add<Recorder>();

    run(3);
    EXPECT_TRUE(body.isSleeping());
    body.addForce({0, 3, 0}, ForceMode::Impulse);
    run(0.2f);
    EXPECT_THAT(ofBall.events, ElementsAre("in gate", "out gate", "hit deck", "left deck"));
    EXPECT_THAT(ofPiece.events, ElementsAre("hit ball", "left ball"));
    EXPECT_EQ(ofDeck.events, ofPiece.events);
}

/// Writes down each trigger that its object enters, and the body that holds the trigger.
struct BodyWatcher : Component {
    std::vector<std::string> events;
    std::function<void(const Contact&)> then;
    void onTriggerEnter(const Contact& contact) override {
        events.push_back(contact.other.name() + " of " + contact.otherBody.name());
        if (then) then(contact);
    }
};

// The body that a collider belongs to is found again once anything above it changes, also between
// two contacts of one tick, by a handler of the first.
TEST_F(PhysicsTest, AColliderBelongsToTheBodyAboveItAsItIsNow) {
    // The gate is older than the door, so its entry is told first.
    box("gate", {0, 1, 0}, Vec3(3)).get<Collider>().trigger = true;
    Object& first = scene.create("first");
    const RigidBody& ofFirst = first.add<RigidBody>();
    Object& second = scene.create("second");
    const RigidBody& ofSecond = second.add<RigidBody>();
    Object& door = box("door", {0, 1, 0}, Vec3(3), &first);
    Collider& trigger = door.get<Collider>();
    trigger.trigger = true;
    for (Object* each : {&first, &second}) each->get<RigidBody>().kinematic = true;
    EXPECT_EQ(trigger.body(), &ofFirst);
    door.setParent(&second);
    EXPECT_EQ(trigger.body(), &ofSecond);
    RigidBody& own = door.add<RigidBody>();
    EXPECT_EQ(trigger.body(), &own);
    own.setEnabled(false);
    EXPECT_EQ(trigger.body(), &ofSecond);
    door.setParent(&first);
    EXPECT_EQ(trigger.body(), &ofFirst);

    RigidBody& body = ball({0, 1, 0});
    BodyWatcher& watcher = body.object().add<BodyWatcher>();
    watcher.then = [&](const Contact& contact) {
        if (contact.other.name() == "gate") door.setParent(&second);
    };
    run(kTickSeconds);
    EXPECT_THAT(watcher.events, ElementsAre("gate of gate", "door of second"));
}

// Only objects with a component that hears contacts are told of them; which those are is asked as
// each contact is told.
TEST_F(PhysicsTest, ContactsReachTheBodyAboveASilentColliderAndAHandlerAddedJustBefore) {
    box("gate", {0, 1, 0}, Vec3(3)).get<Collider>().trigger = true;
    Object& holder = scene.create("holder");
    holder.add<RigidBody>().kinematic = true;
    box("door", {0, 1, 0}, Vec3(3), &holder).get<Collider>().trigger = true;
    Object& hatch = box("hatch", {0, 1, 0}, Vec3(3));
    hatch.get<Collider>().trigger = true;
    const Recorder& ofHolder = holder.add<Recorder>();
    const Recorder* ofHatch = nullptr;
    RigidBody& body = ball({0, 1, 0});
    BodyWatcher& watcher = body.object().add<BodyWatcher>();
    watcher.then = [&](const Contact& contact) {
        if (contact.other.name() == "gate") ofHatch = &hatch.add<Recorder>();
    };
    run(kTickSeconds);
    EXPECT_THAT(watcher.events, ElementsAre("gate of gate", "door of holder", "hatch of hatch"));
    EXPECT_THAT(ofHolder.events, ElementsAre("in ball"));
    ASSERT_TRUE(ofHatch);
    EXPECT_THAT(ofHatch->events, ElementsAre("in ball"));
}

TEST_F(PhysicsTest, ALiftMovedThroughItsParentWakesAndCarriesItsLoad) {
    Object& mover = scene.create("mover");
    Object& lift = box("lift", {}, {4, 1, 4}, &mover);
    lift.add<RigidBody>().kinematic = true;
    RigidBody& crate = box("crate", {0, 1, 0}, Vec3(1)).add<RigidBody>();
    run(2);
    ASSERT_TRUE(crate.isSleeping());
    for (int tick = 0; tick < 180; ++tick) {
        mover.translate(Vec3(1, 1, 0) * kTickSeconds);
        run(kTickSeconds);
    }
    EXPECT_LT(glm::distance(crate.object().position(), Vec3(3, 4, 0)), 0.1f);

    run(3);
    lift.setActive(false);
    run(1);
    EXPECT_LT(crate.object().position().y, 0);
}

TEST_F(PhysicsTest, ANestedBodyMovesOnItsOwnAndSettingAPoseTeleports) {
    RigidBody& outer = ball({});
    RigidBody& inner = ball({5, 0, 0});
    inner.object().setParent(&outer.object());
    inner.useGravity = false;
    run(2);
    EXPECT_LT(glm::distance(inner.object().position(), Vec3(5, 0, 0)), 1e-3f);

    outer.object().setPosition({0, 100, 0});
    outer.setVelocity({});
    run(kTickSeconds);
    EXPECT_NEAR(outer.object().position().y, 100, 0.01f);
}

TEST_F(PhysicsTest, JointsKeepTheirLimitsAndSpringsUntilTheyLetGo) {
    Object& flap = box("flap", {1, 0, 0}, {2, 0.1f, 1});
    flap.add<RigidBody>();
    HingeJoint& hinge = flap.add<HingeJoint>();
    hinge.anchor = {-1, 0, 0};
    hinge.limits = Vec2(-30, 10);
    RigidBody& weight = ball({10, 0, 0});
    weight.object().add<ConfigurableJoint>().motion.slide[1] = {{-1, 0.01f}, false, 98.1f, 10};
    run(3);
    EXPECT_NEAR(flap.angles().z, 330, 1);
    EXPECT_NEAR(weight.object().position().y, -0.1f, 0.01f);

    hinge.setEnabled(false);
    run(1);
    EXPECT_LT(flap.position().y, -4);
}

TEST_F(PhysicsTest, AWheelColliderCarriesItsBodyAndTurnsWithTheGround) {
    strip();
    Object& cart = scene.create("cart");
    cart.setY(0.8f);
    RigidBody& body = cart.add<RigidBody>([](RigidBody& made) { made.mass = 60; });
    WheelCollider& wheel = cart.add<WheelCollider>();
    body.setVelocity({glm::pi<float>(), 0, 0});  // one turn a second
    for (int tick = 0; tick < 3 * kTicksPerSecond; ++tick) {
        wheel.onPhysicsStep();
        simulation.step();
    }
    EXPECT_NEAR(cart.position().y, 0.8f + 60 * kGravity.y / wheel.spring, 0.005f);
    EXPECT_NEAR(wheel.rpm(), 60, 0.1f);
}

TEST_F(PhysicsTest, WhatRestsOnOrHangsFromADestroyedBodyFalls) {
    RigidBody& shelf = box("shelf", {0, -0.9f, 0}, Vec3(1)).add<RigidBody>();
    shelf.kinematic = true;
    RigidBody& resting = ball({});
    RigidBody& hanging = ball({0, -3, 0});
    hanging.object().add<HingeJoint>().connectedBody = shelf;
    run(2);
    ASSERT_TRUE(resting.isSleeping() && hanging.isSleeping());
    shelf.object().destroy();
    scene.runDestructions();
    run(0.5f);
    EXPECT_LT(resting.velocity().y, -4);
    EXPECT_LT(hanging.velocity().y, -4);
}

TEST_F(PhysicsTest, RaysSeeObjectsWhereTheyStandNow) {
    Object& piece = scene.create("piece");
    piece.add<RigidBody>().kinematic = true;
    Object& deck = box("deck", {}, Vec3(2), &piece);
    box("zone", {20, 3, 0}, Vec3(1)).get<Collider>().trigger = true;
    ball({20, 6.1f, 0});  // the ray starts inside this one
    const Ray down{{20, 6, 0}, -kUp};
    EXPECT_FALSE(simulation.raycast(down));

    piece.setPosition({20, 0, 0});
    const auto hit = simulation.raycast(down);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &deck);
    EXPECT_EQ(hit->bodyObject, &piece);
    EXPECT_NEAR(hit->distance, 5, 0.02f);
    EXPECT_GT(hit->normal.y, 0.99f);
    EXPECT_FALSE(simulation.raycast(down, 4.9f));
    EXPECT_EQ(simulation.raycast(down, kEndless, Triggers::Hit)->object->name(), "zone");
}

/// A pile as a downloaded level may stack it: so many still pieces at the places that `at` gives,
/// and the ground, a box whose top is y = 0, made after `groundAfter` of them.
struct Pile {
    int pieces;
    int groundAfter;
};

void PrintTo(const Pile& pile, std::ostream* out) {
    *out << pile.pieces << " pieces, the ground made after " << pile.groundAfter;
}

std::vector<Pile> pilesInEveryOrder() {
    std::vector<Pile> piles;
    for (const int pieces : {15, 16, 17, 30}) {
        for (const int groundAfter : {0, pieces / 2, pieces})
            piles.push_back({pieces, groundAfter});
    }
    return piles;
}

template <typename MakePiece>
Object& makePile(Yard& yard, const Pile& pile, MakePiece makePiece) {
    Object* ground = nullptr;
    for (int i = 0; i <= pile.pieces; ++i) {
        if (i == pile.groundAfter) ground = &yard.box("ground", {0, -0.5f, 0}, {20, 1, 20});
        if (i < pile.pieces) makePiece(i);
    }
    return *ground;
}

Object& stillBall(Yard& yard, Vec3 position, float radius) {
    Object& object = yard.scene.create("piece");
    object.setPosition(position);
    object.add<SphereCollider>().radius = radius;
    return object;
}

// Balls beside the body whose boxes overlap its own but whose shapes stay clear of it, however many
// and whenever the ground was made: it lands on the ground and meets nothing else.
TEST(PhysicsPileTest, ABodyAmongPiecesThatItDoesNotTouchStandsOnTheGround) {
    for (const Pile& pile : pilesInEveryOrder()) {
        SCOPED_TRACE(testing::PrintToString(pile));
        Yard yard;
        makePile(yard, pile, [&](int i) { stillBall(yard, {0.8f, 0.2f + 0.02f * i, 0.8f}, 0.5f); });
        RigidBody& body = yard.ball({0, 1, 0});
        const Recorder& met = body.object().add<Recorder>();
        yard.run(2);
        EXPECT_NEAR(body.object().position().y, 0.4f, 0.02f);
        EXPECT_THAT(met.events, ElementsAre("hit ground"));
    }
}

// Zones and slabs in one spot, all touching the body that lands on them: it meets every one, solid
// or not, however many; a ray down finds the oldest slab, where they all lie.
TEST(PhysicsPileTest, ABodyMeetsEveryPieceOfAPileThatItTouches) {
    for (const int each : {30, 100}) {
        SCOPED_TRACE(each);
        Yard yard;
        std::vector<std::string> expected;
        std::vector<Object*> slabs;
        for (int i = 0; i < each; ++i) {
            const std::string zone = "zone" + std::to_string(i), slab = "slab" + std::to_string(i);
            yard.box(zone.c_str(), {0, 1, 0}, Vec3(3)).get<Collider>().trigger = true;
            slabs.push_back(&yard.box(slab.c_str(), {0, -0.5f, 0}, {20, 1, 20}));
            expected.insert(expected.end(), {"in " + zone, "hit " + slab});
        }
        RigidBody& body = yard.ball({0, 1, 0});
        const Recorder& met = body.object().add<Recorder>();
        yard.run(2);
        EXPECT_NEAR(body.object().position().y, 0.4f, 0.02f);
        EXPECT_THAT(met.events, testing::UnorderedElementsAreArray(expected));
        const auto hit = yard.simulation.raycast({{3, 5, 0}, -kUp});
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->object, slabs[0]);
    }
}

// A body that lands on a pile of slabs in one spot, and on a floor made after them, and is thrown
// off hears of each in the order that they were made, when it lands and when it leaves, however
// many there are and however often it comes back.
TEST(PhysicsPileTest, ABodyHearsOfThePiecesOfAPileInTheOrderThatTheyWereMade) {
    for (const int each : {30, 100}) {
        SCOPED_TRACE(each);
        Yard yard;
        std::vector<std::string> hits, leaves;
        for (int i = 0; i < each; ++i) {
            const std::string slab = "slab" + std::to_string(i);
            yard.box(slab.c_str(), {0, -0.5f, 0}, {20, 1, 20});
            hits.push_back("hit " + slab);
            leaves.push_back("left " + slab);
        }
        yard.box("floor", {0, -0.5f, 0}, {10, 1, 10});
        hits.push_back("hit floor");
        leaves.push_back("left floor");
        RigidBody& body = yard.ball({0, 1, 0});
        const Recorder& met = body.object().add<Recorder>();
        std::vector<std::string> expected;
        for (int round = 0; round < 2; ++round) {
            yard.run(2);
            body.setVelocity({0, 8, 0});
            yard.run(0.5f);
            expected.insert(expected.end(), hits.begin(), hits.end());
            expected.insert(expected.end(), leaves.begin(), leaves.end());
        }
        EXPECT_THAT(met.events, testing::ElementsAreArray(expected));
    }
}

/// Writes each piece that its body lands on into a log that others share.
struct Lander : Component {
    std::vector<std::string>* log = nullptr;
    void onCollisionEnter(const Contact& contact) override {
        log->push_back(object().name() + " " + contact.other.name());
    }
};

// Two bodies that land on a pile in one sub-step hear of its pieces in the order that they were
// made, and of each piece the older body first, whichever of the two reached the pile's boxes
// first.
TEST(PhysicsPileTest, BodiesThatLandOnAPileAtOnceHearItPieceByPiece) {
    for (const int each : {30, 300}) {
        SCOPED_TRACE(each);
        Yard yard;
        for (int i = 0; i < each; ++i) {
            yard.box(("slab" + std::to_string(i)).c_str(), {0, -0.5f, 0}, {20, 1, 20});
        }
        // The younger collider's body comes first, so its box meets the pile first.
        Object& younger = yard.scene.create("younger");
        younger.setPosition({3, 2, 0});
        younger.add<RigidBody>();
        Object& older = yard.scene.create("older");
        older.setPosition({-3, 2, 0});
        older.add<SphereCollider>().radius = 0.4f;
        older.add<RigidBody>();
        younger.add<SphereCollider>().radius = 0.4f;
        std::vector<std::string> log, expected;
        for (Object* body : {&older, &younger}) body->add<Lander>().log = &log;
        yard.run(2);
        for (int i = 0; i < each; ++i) {
            for (const char* body : {"older", "younger"}) {
                expected.push_back(std::string(body) + " slab" + std::to_string(i));
            }
        }
        EXPECT_EQ(log, expected);
    }
}

// A pile that comes while a body rests on the floor and others roll on it: room is made then for
// the pairs and touches that bodies coming into the pile will make. The bodies already in contact
// keep their floor without a word, and 30 balls that land on the pile at once, more than the room
// made, each hear the floor and every piece, piece by piece in the order made.
TEST(PhysicsPileTest, BodiesThatLandOnAPileThatCameLaterHearItPieceByPiece) {
    for (const int each : {40, 300}) {
        SCOPED_TRACE(each);
        Yard yard;
        yard.box("floor", {0, -0.5f, 0}, {100, 1, 100});
        std::vector<RigidBody*> before;
        for (int i = 0; i < 3; ++i) before.push_back(&yard.ball({-30.0f + 2 * float(i), 0.4f, 0}));
        for (RigidBody* rolling : {before[1], before[2]}) rolling->setVelocity({0, 0, 2});
        std::vector<Recorder*> heard;
        for (RigidBody* body : before) heard.push_back(&body->object().add<Recorder>());
        yard.run(0.5f);
        for (int i = 0; i < each; ++i) {
            yard.box(("slab" + std::to_string(i)).c_str(), {10, -0.5f, 0}, {20, 1, 20});
        }
        yard.run(0.1f);
        std::vector<std::string> log, expected;
        std::vector<std::string> landers;
        for (int i = 0; i < 30; ++i) {
            RigidBody& lander = yard.ball({1 + 1.2f * float(i % 15), 2, -3 + 6 * float(i / 15)});
            lander.object().setName("ball" + std::to_string(i));
            lander.object().add<Lander>().log = &log;
            landers.push_back(lander.object().name());
        }
        yard.run(2);
        for (const std::string& lander : landers) expected.push_back(lander + " floor");
        for (int i = 0; i < each; ++i) {
            for (const std::string& lander : landers) {
                expected.push_back(lander + " slab" + std::to_string(i));
            }
        }
        EXPECT_EQ(log, expected);
        for (size_t i = 0; i < before.size(); ++i) {
            EXPECT_NEAR(before[i]->object().position().y, 0.4f, 0.02f) << i;
            EXPECT_THAT(heard[i]->events, ElementsAre("hit floor")) << i;
        }
    }
}

// A ray straight down through the boxes of balls that it passes beside, whatever their number and
// whenever the ground was made, finds the ground.
TEST(PhysicsPileTest, ARayPastPiecesThatItDoesNotHitFindsTheGround) {
    for (const Pile& pile : pilesInEveryOrder()) {
        SCOPED_TRACE(testing::PrintToString(pile));
        Yard yard;
        const Object& ground = makePile(yard, pile, [&](int i) {
            stillBall(yard, {0.8f, 1 + 0.1f * i, 0.8f}, 1);
        });
        const auto hit = yard.simulation.raycast({{0, 5, 0}, -kUp});
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->object, &ground);
        EXPECT_NEAR(hit->distance, 5, 0.02f);
    }
}

// Still pieces made one by one in a row, up to and past the counts at which their part of the
// broad phase is built again, and a heap of like ones in one spot, which is crowded: after every
// fifth of the heap has gone just as it was found crowded, every third of the row has been carried
// 2 m up and every fifth has gone, a ray down beside the bodies dropped onto a few finds each piece
// where it stands now, and nothing where one went, and each body lands on its piece.
TEST(PhysicsPileTest, StillPiecesAreMetWhereTheyStandAsTheyComeMoveAndGo) {
    for (const int count : {63, 64, 65, 200}) {
        SCOPED_TRACE(count);
        Yard yard;
        std::vector<Object*> row;
        for (int i = 0; i < count; ++i) {
            const Vec3 at{2.0f * float(i), float(i % 3), 0};
            Object& piece = yard.scene.create("piece");
            piece.setPosition(at);
            piece.add<RigidBody>().kinematic = true;
            yard.box("deck", at, Vec3(1), &piece);
            row.push_back(&piece);
        }
        std::vector<Object*> heap;
        for (int i = 0; i < 40; ++i) heap.push_back(&yard.box("heap", {-10, 0, 0}, Vec3(1)));
        const auto destroyEveryFifth = [&](std::vector<Object*>& pieces) {
            for (size_t i = 0; i < pieces.size(); i += 5)
                std::exchange(pieces[i], nullptr)->destroy();
            yard.scene.runDestructions();
        };
        yard.run(kTickSeconds);
        destroyEveryFifth(heap);
        yard.run(0.1f);
        for (int i = 0; i < count; i += 3) row[i]->setPosition(row[i]->position() + kUp * 2.0f);
        yard.run(kTickSeconds);
        destroyEveryFifth(row);
        std::vector<std::pair<RigidBody*, const Object*>> dropped;
        for (const int i : {1, 3, count - 1}) {
            dropped.emplace_back(&yard.ball(row[i]->position() + kUp * 1.5f), row[i]);
        }
        yard.run(1.5f);

        for (int i = 0; i < count; ++i) {
            SCOPED_TRACE(i);
            const auto hit = yard.simulation.raycast({{2.0f * float(i), 10, 0.45f}, -kUp});
            if (!row[i]) {
                EXPECT_FALSE(hit);
                continue;
            }
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit->bodyObject, row[i]);
            EXPECT_NEAR(hit->point.y, row[i]->position().y + 0.5f, 0.02f);
        }
        const auto onTheHeap = yard.simulation.raycast({{-10, 10, 0}, -kUp});
        ASSERT_TRUE(onTheHeap);
        EXPECT_EQ(onTheHeap->object, heap[1]);  // the oldest left
        EXPECT_NEAR(onTheHeap->point.y, 0.5f, 0.02f);
        for (const auto& [ball, piece] : dropped) {
            EXPECT_NEAR(ball->object().position().y, piece->position().y + 0.9f, 0.02f);
        }
    }
}

// Of many pieces that a ray hits, at heights in no order, it finds the nearest, whenever that one
// was made among them.
TEST(PhysicsPileTest, ARayDownThroughAPileFindsItsNearestPiece) {
    constexpr int kSlabs = 40;
    for (const int topAfter : {0, 7, kSlabs / 2, kSlabs}) {
        SCOPED_TRACE(topAfter);
        Yard yard;
        Object* top = nullptr;
        for (int i = 0; i <= kSlabs; ++i) {
            if (i == topAfter) top = &yard.box("top", {0, 1, 0}, {2, 0.2f, 2});
            const float y = 0.8f - 0.02f * float(i * 17 % kSlabs);
            if (i < kSlabs) yard.box("slab", {0, y, 0}, {2, 0.2f, 2});
        }
        const auto hit = yard.simulation.raycast({{0, 5, 0}, -kUp});
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->object, top);
        EXPECT_NEAR(hit->distance, 3.9f, 0.02f);
    }
}

/// Each step of each contact that its object hears, with the tick in which it heard it.
struct Ledger : Component {
    struct Heard {
        int tick;
        std::string step;
        const Object* other;
        bool operator==(const Heard&) const = default;
    };
    const int* clock = nullptr;
    std::vector<Heard> heard;

    void add(const char* step, const Contact& contact) {
        heard.push_back({*clock, step, &contact.other});
    }
    void onTriggerEnter(const Contact& contact) override { add("in", contact); }
    void onTriggerStay(const Contact& contact) override { add("stay", contact); }
    void onTriggerExit(const Contact& contact) override { add("out", contact); }
    void onCollisionEnter(const Contact& contact) override { add("hit", contact); }
    void onCollisionStay(const Contact& contact) override { add("on", contact); }
    void onCollisionExit(const Contact& contact) override { add("left", contact); }
};

void PrintTo(const Ledger::Heard& heard, std::ostream* out) {
    *out << heard.tick << " " << heard.step << " " << heard.other;
}

/// Like trigger boxes in one spot with a body inside them, made in the order that `making` spells:
/// `f` the floor, `z` the zones, `s` the zones each with a slab like the floor, `b` the body. A
/// still box is crowded when more than 32 others overlap it: with the floor alone, from 33 zones
/// on; with a slab beside each zone, from 17. Touches are kept in blocks of 1,024: 1,023 zones and
/// the floor fill one, and 1,023 zones with their slabs and the floor are one short of two.
struct Crowd {
    int zones;
    const char* making;
};

void PrintTo(const Crowd& crowd, std::ostream* out) {
    *out << crowd.zones << " zones, made " << crowd.making;
}

std::vector<Crowd> crowdsInEveryOrder() {
    std::vector<Crowd> crowds;
    for (const int zones : {1, 2, 3, 15, 16, 17, 19, 20, 21, 32, 33, 40, 511, 512, 1023, 1024}) {
        for (const char* making : {"fzb", "bzf", "zfb", "fsb", "bsf"})
            crowds.push_back({zones, making});
    }
    return crowds;
}

// A body at rest inside a crowd of zones on a floor is thrown up out of them and falls back in.
// Then the oldest zone, which meets for its twins, is switched off and one in the middle destroyed;
// then the oldest is switched on again, the youngest off and on, and the body is destroyed. In each
// tick the body hears "in" or "stay" of each zone that it is in, and "out" in the first tick in
// which it touches that zone at no sub-step. A contact with a collider that is switched off or gone
// ends without a word, and one switched on again is heard anew. What is heard in one tick comes in
// the order in which the pieces were switched on, enters, stays and exits alike; each zone hears
// what the body does.
TEST(PhysicsCrowdTest, ABodyHearsEachZoneOfACrowdInItsTickAndInTheOrderThatTheyCame) {
    constexpr float kTop = 2.5f, kRadius = 0.4f, kSlack = 0.01f;  // metres
    using Heard = Ledger::Heard;
    for (const Crowd& crowd : crowdsInEveryOrder()) {
        SCOPED_TRACE(testing::PrintToString(crowd));
        Yard yard;
        std::vector<Object*> zones, slabs, age;  // age: every piece, in the order it came
        RigidBody* body = nullptr;
        for (const char* c = crowd.making; *c; ++c) {
            for (int i = 0; i < (*c == 'f' ? 1 : *c == 'b' ? 0 : crowd.zones); ++i) {
                if (*c != 'f') {
                    zones.push_back(&yard.box("zone", {0, kTop - 1.5f, 0}, Vec3(3)));
                    zones.back()->get<Collider>().trigger = true;
                    age.push_back(zones.back());
                }
                if (*c != 'z') {
                    slabs.push_back(&yard.box("slab", {0, -0.5f, 0}, {20, 1, 20}));
                    age.push_back(slabs.back());
                }
            }
            if (*c == 'b') body = &yard.ball({0, 1, 0}, kRadius);
        }
        int tick = 0;
        Ledger& ofBody = body->object().add<Ledger>();
        Ledger& ofYoungest = zones.back()->add<Ledger>();
        ofBody.clock = ofYoungest.clock = &tick;
        std::vector<float> heights{body->object().position().y};  // at the start of each tick
        std::vector<std::vector<bool>> on;                        // each zone's, in each tick
        const auto run = [&](float seconds) {
            for (int i = 0; i < int(seconds * kTicksPerSecond + 0.5f); ++i, ++tick) {
                on.emplace_back();
                for (const Object* zone : zones) on.back().push_back(zone != nullptr);
                on.back()[0] = zones[0]->get<Collider>().enabled();
                yard.simulation.step();
                heights.push_back(body ? body->object().position().y : heights.back());
            }
        };
        run(2);
        body->setVelocity({0, 8, 0});
        run(2);
        Object& oldest = *zones[0];
        oldest.get<Collider>().setEnabled(false);
        Object* middle = crowd.zones > 2 ? zones[zones.size() / 2] : nullptr;
        if (middle) middle->destroy();
        yard.scene.runDestructions();
        std::vector<const Object*> made(zones.begin(), zones.end());
        if (middle) zones[zones.size() / 2] = nullptr;
        run(0.25f);
        const int switchedOnAt = tick;
        oldest.get<Collider>().setEnabled(true);
        Object* flicked = crowd.zones > 1 ? zones.back() : nullptr;  // off and on between ticks
        if (flicked) flicked->get<Collider>().setEnabled(false);
        if (flicked) flicked->get<Collider>().setEnabled(true);
        run(0.25f);
        const int destroyedAt = tick;
        const std::vector<Heard> heard = ofBody.heard;
        std::exchange(body, nullptr)->object().destroy();
        yard.scene.runDestructions();
        run(0.1f);

        // The oldest, switched on again, is the youngest but the flicked one. Whatever a tick tells
        // comes by age.
        std::map<const Object*, size_t> place;
        for (size_t i = 0; i < age.size(); ++i) place[age[i]] = i;
        const std::set<const Object*> slabSet(slabs.begin(), slabs.end());
        const auto rank = [&](const Heard& h) {
            const bool again = h.tick >= switchedOnAt;
            return std::pair(h.tick, again && h.other == &oldest   ? age.size()
                                     : again && h.other == flicked ? age.size() + 1
                                                                   : place.at(h.other));
        };
        EXPECT_TRUE(std::ranges::is_sorted(heard, std::less{}, rank));

        // The zones: where the body was at the start and the end of each tick decides, unless it
        // crossed the top of the zones; then what it heard of the oldest zone still on does.
        std::vector<Heard> expected, ofZones;
        const auto heardIn = [&](int at, size_t zone) {
            return std::ranges::any_of(heard, [&](const Heard& h) {
                return h.tick == at && h.other == made[zone] &&
                       (h.step == "in" || h.step == "stay");
            });
        };
        std::vector<bool> was(zones.size(), false);
        for (int at = 0; at < destroyedAt; ++at) {
            const auto [low, high] = std::minmax(heights[at], heights[at + 1]);
            const bool crossing = low - kRadius < kTop + kSlack && high - kRadius > kTop - kSlack;
            const auto decider = size_t(std::ranges::find(on[at], true) - on[at].begin());
            const bool inside =
                crossing ? decider < made.size() && heardIn(at, decider) : high - kRadius < kTop;
            for (size_t z = 0; z < made.size(); ++z) {
                if (at == switchedOnAt && made[z] == flicked) was[z] = false;
                const bool is = on[at][z] && inside;
                if (is || (was[z] && on[at][z])) {
                    expected.push_back({at, is ? (was[z] ? "stay" : "in") : "out", made[z]});
                }
                was[z] = is;
            }
        }
        std::ranges::stable_sort(expected, std::less{}, rank);
        std::ranges::copy_if(heard, std::back_inserter(ofZones), [&](const Heard& h) {
            return place.contains(h.other) && !slabSet.contains(h.other);
        });
        EXPECT_EQ(ofZones, expected);
        // The body did leave the zones, in its flight alone.
        EXPECT_EQ(std::ranges::count(expected, Heard{0, "in", made[0]}), 1);
        EXPECT_EQ(
            std::ranges::count_if(
                expected, [&](const Heard& h) { return h.step == "out" && h.other == made[0]; }),
            1);

        // The youngest zone hears the body as the body hears it, and nothing once it is gone.
        std::vector<Heard> ofTheBall;
        for (const Heard& h : ofYoungest.heard) ofTheBall.push_back({h.tick, h.step, made.back()});
        std::vector<Heard> ofYoungestZone;
        std::ranges::copy_if(ofZones, std::back_inserter(ofYoungestZone),
                             [&](const Heard& h) { return h.other == made.back(); });
        EXPECT_EQ(ofTheBall, ofYoungestZone);

        // The slabs: all at once and in their order, landed on twice and left once.
        std::map<int, std::vector<Heard>> ofSlabs;
        for (const Heard& h : heard) {
            if (slabSet.contains(h.other)) ofSlabs[h.tick].push_back(h);
        }
        std::vector<std::string> slabSteps;
        for (const auto& [at, those] : ofSlabs) {
            std::vector<const Object*> who;
            for (const Heard& h : those) {
                EXPECT_EQ(h.step, those[0].step) << "in tick " << at;
                who.push_back(h.other);
            }
            EXPECT_EQ(who, std::vector<const Object*>(slabs.begin(), slabs.end()))
                << "in tick " << at;
            if (slabSteps.empty() || slabSteps.back() != those[0].step)
                slabSteps.push_back(those[0].step);
        }
        EXPECT_THAT(slabSteps, ElementsAre("hit", "on", "left", "hit", "on"));
    }
}

TEST(PhysicsRepeatTest, TheSameInputsGiveTheSamePosesBitForBit) {
    const auto tumble = [] {
        Yard yard;
        yard.strip();
        std::vector<Object*> crates;
        for (int i = 0; i < 20; ++i) {
            crates.push_back(&yard.box("crate", {i % 3 * 0.4f, 1 + i * 0.6f, 0}, Vec3(0.5f)));
            crates.back()->add<RigidBody>();
        }
        yard.run(3);
        std::vector<Mat4> poses;
        for (const Object* crate : crates) poses.push_back(crate->matrix());
        return poses;
    };
    const std::vector<Mat4> first = tumble();
    EXPECT_TRUE(tumble() == first);
}

}  // namespace
}  // namespace engine
