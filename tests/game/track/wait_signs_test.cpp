#include <fmt/core.h>

#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/world/world.h"
#include "game/riding/bike/motorcycle_controller.h"
#include "support/game_test.h"

namespace {

using namespace game;

/// A WAIT sign of the campaign and what it stands for: the nearest object of that name ahead of it.
struct Wait {
    int level;
    float sign;  // x
    const char* thing;
    // Half the length of a thing that comes across the track, such as a train of carts from
    // beside the camera: it must be seen where it crosses, while it covers the track's middle.
    float across = 0;
    // A lift, which he waits on, not for: one who sets off from beside its sign rides on to it
    // slowly enough to be carried up, and one who rides on fast is thrown against its far face.
    bool carries = false;
};

constexpr Wait kWaits[] = {
    {4, 194, "Lift", 0, true}, {4, 290, "Ferry"},           {5, 88, "First ball"},
    {5, 304, "Rotor"},         {5, 338, "Crane girder"},    {5, 374, "Second ball"},
    {5, 420, "Third ball"},    {6, 312, "Carts", 5},        {6, 364, "Carts", 5},
    {7, 116, "First press"},   {7, 218, "Hammers"},         {7, 326, "Stamp 0"},
    {9, 436, "Raft"},          {10, 374, "Hoist", 0, true}, {10, 482, "Ball"},
    {13, 180, "Ball"},         {13, 224, "Stamp"},          {13, 314, "Hammers"},
};

class WaitSign : public GameTest, public testing::WithParamInterface<Wait> {
protected:
    const Wait& wait() const { return GetParam(); }

    /// Rides from the level's start to that far from the sign, and stops there.
    void stopAt(float fromSign) {
        play(fmt::format("load LEVEL{}\n tap Skip\n wait 0.5\n ride to {}\n hold brake",
                         wait().level, wait().sign + fromSign));
        driver().waitUntil([] { return std::abs(named<RigidBody>("body").velocity().x) < 0.3f; },
                           5);
    }

    /// The nearest object of the thing's name ahead of the sign.
    const Object& thing() const {
        const Object* nearest = nullptr;
        for (const Object* candidate : world().withName(wait().thing)) {
            const float ahead = candidate->position().x - wait().sign;
            if (ahead > 0 && (!nearest || ahead < nearest->position().x - wait().sign)) {
                nearest = candidate;
            }
        }
        if (!nearest) throw std::runtime_error("nothing of that name ahead of the sign");
        return *nearest;
    }
};

// A rider who stops near a WAIT sign, short of it or a little past it, sees what it tells him to
// wait for at every moment of a long wait, in the usual view and not one backed far out, and
// nothing there throws him off while he stands.
TEST_P(WaitSign, WhatItWaitsForIsInThePictureThroughTheWait) {
    for (const float fromSign : {-12.0f, -8.0f, -2.0f, 4.0f}) {
        SCOPED_TRACE(fmt::format("stopped {} m from the sign", fromSign));
        stopAt(fromSign);
        const Object& watched = thing();
        float worst = 0;  // the farthest from the middle of the picture, 1 at its edge
        float at = 0;
        float farthest = 0;  // m from the camera to the bike
        for (int tick = 0; tick < 15 * kTicksPerSecond && !riderHasCrashed(); ++tick) {
            driver().tick();
            farthest = std::max(farthest, glm::distance(mainCamera().object().position(),
                                                        named("body").position()));
            Vec3 point = watched.position();
            if (wait().across > 0) {
                if (std::abs(point.z) > wait().across) continue;
                point.z = 0;
            }
            const Vec3 seen = mainCamera().view().fromCenter(point);
            const float off = std::max({std::abs(seen.x), std::abs(seen.y), seen.z > 0 ? 0 : 9.f});
            if (off > worst) {
                worst = off;
                at = float(tick) / kTicksPerSecond;
            }
        }
        EXPECT_FALSE(riderHasCrashed());
        EXPECT_LT(worst, 1) << "after " << at << " s";
        EXPECT_LT(farthest, 10);
    }
}

// How far past what a sign warns of a fall is still its work, in m from the thing's middle or near
// end: a girder's gap is 16 m long.
constexpr float kPast = 25;

// A rider who does not wait is felled by what the sign warns of, at some moments at least: from
// 2 m short of the sign, full throttle after every half second of a stop from 0.5 s to 6.5 s.
TEST_P(WaitSign, GuardsSomethingThatFellsARiderWhoDoesNotWait) {
    if (wait().carries) GTEST_SKIP() << "a lift";
    int falls = 0;
    std::string moments;
    for (int half = 1; half <= 13; ++half) {
        stopAt(-2);
        const float past = thing().position().x + kPast;
        play(fmt::format("wait {}\n hold throttle", 0.5f * float(half)));
        driver().waitUntil([&] { return riderHasCrashed() || named("body").position().x > past; },
                           10);
        if (riderHasCrashed() && named("body").position().x < past) {
            ++falls;
            moments += fmt::format(" {}", 0.5f * float(half));
        }
    }
    EXPECT_GT(falls, 0) << "felled after" << moments;
}

INSTANTIATE_TEST_SUITE_P(Campaign, WaitSign, testing::ValuesIn(kWaits),
                         [](const testing::TestParamInfo<Wait>& info) {
                             return fmt::format("Level{}At{}", info.param.level,
                                                int(info.param.sign));
                         });

class WaitSigns : public GameTest {};

// Every WAIT sign of the campaign is one of those above.
TEST_F(WaitSigns, AreAllListed) {
    int signs = 0;
    for (int level = 1; level <= 13; ++level) {
        play(fmt::format("load LEVEL{}", level));
        for (const auto& object : world().objects()) {
            const auto* look = object->find<MeshRenderer>();
            if (!look || !look->mesh || !look->mesh->name.ends_with("sign-wait")) continue;
            ++signs;
            const float x = object->position().x;
            const bool listed = std::ranges::any_of(kWaits, [&](const Wait& wait) {
                return wait.level == level && std::abs(wait.sign - x) < 0.5f;
            });
            EXPECT_TRUE(listed) << "level " << level << ", a WAIT sign at x " << x;
        }
    }
    EXPECT_EQ(signs, std::size(kWaits));
}

// A rider who stops on level 4's lift, anywhere with both wheels aboard, is carried up, however
// near its near end he stopped. Its raft runs from x 196.2; the island above is at 6.
TEST_F(WaitSigns, Level4sLiftCarriesABikeStoppedAnywhereOnIt) {
    int aboard = 0;
    for (float brakeAt = 189; brakeAt <= 196; brakeAt += 0.5f) {
        play(fmt::format("load LEVEL4\n tap Skip\n wait 0.5\n ride to {}\n hold brake", brakeAt));
        driver().waitUntil([] { return std::abs(named<RigidBody>("body").velocity().x) < 0.1f; },
                           5);
        const float stopped = named("body").position().x;
        if (named("rear wheel").position().x < 196.3f) continue;
        ++aboard;
        SCOPED_TRACE(fmt::format("stopped at x {:.1f}", stopped));
        play("wait 10");
        EXPECT_NEAR(named("Lift").position().y, 6, 0.01f);
        EXPECT_GT(named("body").position().y, 6);
    }
    EXPECT_GE(aboard, 4);
}

}  // namespace
