#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/world/world.h"
#include "game/core/ride_state.h"
#include "support/game_test.h"

namespace {

using namespace engine;

/// The boxes in the world around what an object and its parts draw, or around its own collider,
/// since a cone's box is mostly air.
std::vector<Bounds> boxesOf(const Object& thing, bool byCollider) {
    if (byCollider) return {thing.get<Collider>().bounds()};
    std::vector<Bounds> boxes;
    for (const MeshRenderer* look : thing.findAllBelow<MeshRenderer>()) {
        boxes.push_back(transformBounds(look->object().matrix(), look->mesh->bounds()));
    }
    return boxes;
}

bool isInside(const Vec3& point, const Bounds& box) {
    return glm::all(glm::greaterThan(point, box.min)) && glm::all(glm::lessThan(point, box.max));
}

bool overlap(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThan(a.min, b.max)) && glm::all(glm::lessThan(b.min, a.max));
}

using Parts = std::vector<const char*>;

std::vector<const Object*> objectsNamed(const Parts& names) {
    std::vector<const Object*> objects;
    for (const char* name : names)
        std::ranges::copy(world().withName(name), back_inserter(objects));
    return objects;
}
const Parts kRider{"body trigger", "Spine003", "Head001"};
const Parts kRiderAndBike{"body trigger", "Spine003",    "Head001",
                          "body",         "front wheel", "rear wheel"};

/// Ticks for which a part may be seen in it: what breaks on the rider takes a moment to go.
constexpr int kGlance = 3;

class Crash : public GameTest {};

// A fallen rider may neither pass through what felled him, or what falls on him after, nor lie in
// it when the game stops for the fail overlay: the carts shove him and his bike aside, and the
// icicles break on him.
TEST_F(Crash, NoPartOfAFallenRiderIsInsideWhatHeRodeInto) {
    struct Case {
        int level;
        const char* approach;  // ends with the throttle held into it
        Parts things;          // every object of these names
        bool byCollider;       // its box, else that of its looks
        const Parts& parts;
        bool byShape;             // theirs, else where they are
        float floor = -kEndless;  // below which no part may go
    };
    const Case cases[] = {
        {6, "ride to 312", {"Carts"}, false, kRiderAndBike, false},
        // Those that come down after the first may fall on him.
        {8, "ride to 280", {"Icicle1", "Icicle2"}, true, kRiderAndBike, true},
        {12, "ride to 155", {"Icicle0", "Icicle1"}, true, kRiderAndBike, true},
        // Under the girder as it comes down, with his front wheel over the gap: it must not push
        // the wheel down into the truss of the deck, whose top is at -1.
        {10,
         "ride to 258\n hold brake\n wait 0.3",
         {"Girder 0"},
         true,
         kRiderAndBike,
         false,
         -1.3f},
    };
    for (const Case& crash : cases) {
        SCOPED_TRACE(fmt::format("level {}, {}", crash.level, crash.things.front()));
        play(fmt::format("load LEVEL{}\n tap Skip\n {}\n hold throttle", crash.level,
                         crash.approach));
        ASSERT_TRUE(driver().waitUntil([] { return game::Motorcycle_ControllerState::struck; }, 5));
        std::string inside;  // the first part found in it for longer than a glance
        std::map<const Object*, int> ticksIn;
        for (int tick = 0; tick < 2 * kTicksPerSecond && inside.empty(); ++tick) {
            driver().tick();
            for (const Object* thing : objectsNamed(crash.things)) {
                bool isIn = false;
                for (const Bounds& box :
                     thing->active() ? boxesOf(*thing, crash.byCollider) : std::vector<Bounds>{}) {
                    for (const char* part : crash.parts) {
                        const Vec3 at = named(part).position();
                        if (!(crash.byShape ? overlap(named<Collider>(part).bounds(), box)
                                            : isInside(at, box))) {
                            continue;
                        }
                        isIn = true;
                        if (ticksIn[thing] >= kGlance) {
                            inside = fmt::format("{} at x {:.1f}, y {:.1f}, in {}", part, at.x,
                                                 at.y, thing->name());
                        }
                    }
                }
                ticksIn[thing] = isIn ? ticksIn[thing] + 1 : 0;
            }
            for (const char* part : crash.parts) {
                const Vec3 at = named(part).position();
                if (at.y < crash.floor && inside.empty()) {
                    inside =
                        fmt::format("{} at x {:.1f}, y {:.1f}, below the deck", part, at.x, at.y);
                }
            }
        }
        EXPECT_EQ(inside, "");
    }
}

}  // namespace
