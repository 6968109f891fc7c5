/*
 * Crashes the rider in several ways and checks that his body stays in one piece, comes to rest on
 * the ground and leaves the camera steady. Each case gives a station and a script. Once the crash
 * is noticed, the bones' distances from their parents are noted, and the following 8 s are
 * measured against them.
 */
#include "game/riding/bike_test.h"

namespace game {
namespace {

struct Crash {
    const char* name;
    float start;
    const char* script;

    // The test names are made from this output, so a case's name may hold only letters, digits and
    // underscores.
    friend std::ostream& operator<<(std::ostream& out, const Crash& crash) {
        return out << crash.name;
    }
};

class RagDoll : public BikeTest, public testing::WithParamInterface<Crash> {};

TEST_P(RagDoll, ComesToRestInOnePiece) {
    startAt(GetParam().start);
    play(GetParam().script);
    ASSERT_TRUE(driver().waitUntil(riderHasCrashed, 8));
    named("Levelfail").setActive(false);  // it would stop the clock

    std::vector<std::pair<const Object*, float>> bones;
    for (const RigidBody* bone : named("Hips").findAllBelow<RigidBody>()) {
        // The length of a local position does not change as the body turns, only when a bone moves
        // nearer to its parent or away from it.
        bones.emplace_back(&bone->object(), glm::length(bone->object().localPosition()));
    }
    float stretch = 0;
    watch(8, [&] {
        for (const auto& [bone, length] : bones) {
            // The worst moment is kept, so a joint that pulls apart and snaps back is caught too.
            stretch = std::max(stretch, std::abs(glm::length(bone->localPosition()) - length));
        }
    });
    EXPECT_LT(stretch, 0.04f);
    EXPECT_NEAR(heightOf("Head001"), 0.38f, 0.33f);       // on the ground, and not under it
    EXPECT_NEAR(named("Main Camera").angles().y, 37, 5);  // it has not tumbled with him
    for (const auto& [bone, length] : bones) {
        EXPECT_LT(glm::length(bone->get<RigidBody>().velocity()), 0.1f) << bone->name();
    }
}

INSTANTIATE_TEST_SUITE_P(, RagDoll,
                         testing::Values(Crash{"LoopingOver", 0, "hold throttle back"},
                                         Crash{"OverTheBarsAtTopSpeed", 1200,
                                               "hold throttle\nwait 4.6\nhold throttle forward"},
                                         Crash{"BlownUp", 1820, "hold throttle"}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace game
