#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/world/world.h"
#include "game/core/ride_state.h"
#include "support/depth_in.h"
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

using ::depthIn;

/// The deepest of a thing's colliders, or of those of its parts, such as a wheel's two hammers.
float depthIn(const Object& part, const Object& thing) {
    float deepest = 0;
    for (const Collider* collider : thing.findAllBelow<Collider>()) {
        if (!collider->trigger) deepest = std::max(deepest, depthIn(part, *collider));
    }
    return deepest;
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
// His crash box is a trigger, which nothing keeps out.
const Parts kSolidRiderAndBike{"Spine003", "Head001", "body", "front wheel", "rear wheel"};

/// Ticks for which a part may be seen in it: what breaks on the rider takes a moment to go.
constexpr int kGlance = 3;

enum class Check {
    where,  // where each part is
    shape,  // the box around each part's collider
    // A part may lie in its box collider as he falls, being thrown into it, but it may not go on
    // into him: it may press no part deeper for longer than a glance.
    pressed,
};

class Crash : public GameTest {};

std::vector<float> everyQuarterSecond(float from, float to) {
    std::vector<float> times;
    for (float time = from; time <= to; time += 0.25f) times.push_back(time);
    return times;
}

// A fallen rider may neither pass through what felled him, or what falls on him after, nor lie in
// it when the game stops for the fail overlay: the carts shove him and his bike aside, the icicles
// break on him, and the presses, the turbine's blades and the boulders stop where they meet him.
TEST_F(Crash, NoPartOfAFallenRiderIsInsideWhatHeRodeInto) {
    struct Case {
        int level;
        std::string approach;  // ends with the throttle held into it
        Parts things;          // every object of these names
        bool byCollider;       // its box, else that of its looks
        const Parts& parts;
        Check check;
        float floor = -kEndless;  // below which no part may go
        float aside = kEndless;   // how far from the track's middle a part may go, either way
        float rise = kEndless;    // how far above where it fell a part may be thrown
        // Each a ride of its own: after the approach, he waits so many seconds stopped before he
        // sets off. Rides that end in no fall are left out, but one must end in one, so that the
        // case holds whenever the thing comes round.
        std::vector<float> waits{};
    };
    // Half pace: the throttle 0.3 s on and 0.3 s off.
    const std::string halfPace = "hold throttle\n wait 0.3\n hold\n wait 0.3\n";
    const Case cases[] = {
        {6, "ride to 312", {"Carts"}, false, kRiderAndBike, Check::where},
        // Those that come down after the first may fall on him.
        {8, "ride to 280", {"Icicle1", "Icicle2"}, true, kRiderAndBike, Check::shape},
        {12, "ride to 155", {"Icicle0", "Icicle1"}, true, kRiderAndBike, Check::shape},
        // Under the girder as it comes down, with his front wheel over the gap: it must not push
        // the wheel down into the truss of the deck, whose top is at -1.
        {10,
         "ride to 258\n hold brake\n wait 0.3",
         {"Girder 0"},
         true,
         kRiderAndBike,
         Check::where,
         -1.3f},
        // Setting off from the sign as the first press comes down, he rides into it, and it
        // comes on down on the bike's front; from 330, a stamp comes down on him and on it.
        {7,
         "ride to 125\n hold brake\n wait 2.5",
         {"First press"},
         true,
         kSolidRiderAndBike,
         Check::pressed},
        {7,
         "ride to 330",
         {"Stamp 0", "Stamp 1", "Stamp 2"},
         true,
         kSolidRiderAndBike,
         Check::pressed},
        // Half pace into the carts that he waited for, as they come back: once he has fallen they
        // must not shove him along the rails off the trestle, where the camera follows him under
        // the track.
        {.level = 6,
         .approach = "ride to 300\n hold brake\n wait 12\n" + halfPace + halfPace + halfPace,
         .things = {"Carts"},
         .parts = kRiderAndBike,
         .check = Check::where,
         .aside = 4},
        // Setting off from the signs into a hammer that comes round on him: the wheel turns on
        // into the wreck and flings it tens of metres up.
        {.level = 13,
         .approach = "ride to 306\n hold brake",
         .things = {"Hammers"},
         .parts = kSolidRiderAndBike,
         .check = Check::pressed,
         .rise = 3,
         .waits = everyQuarterSecond(8, 11)},
        {.level = 7,
         .approach = "ride to 221.8\n hold brake",
         .things = {"Hammers"},
         .parts = kSolidRiderAndBike,
         .check = Check::pressed,
         .rise = 3,
         .waits = everyQuarterSecond(6, 9)},
        // Stopped short under the turbine, he sets off into a blade and falls under the next.
        {5,
         "ride to 300\n hold brake\n wait 1.6",
         {"Blade"},
         true,
         kSolidRiderAndBike,
         Check::pressed},
    };
    // The first part found where it may not be, or "".
    const auto firstFault = [this](const Case& crash) {
        const float fellAt = named("body").position().y;
        std::string inside;  // the first part found in it for longer than a glance
        std::map<const Object*, int> ticksIn;
        std::map<std::pair<const Object*, const char*>, std::pair<float, int>> pressed;
        for (int tick = 0; tick < 2 * kTicksPerSecond && inside.empty(); ++tick) {
            driver().tick();
            for (const Object* thing : objectsNamed(crash.things)) {
                for (const char* part : crash.check == Check::pressed ? crash.parts : Parts{}) {
                    // The depth a tick before, and for how many ticks it has grown.
                    auto& [before, growing] = pressed[{thing, part}];
                    const float depth = depthIn(named(part), *thing);
                    growing = depth > 0.02f && depth > before + 0.002f ? growing + 1 : 0;
                    before = depth;
                    if (growing > kGlance && inside.empty()) {
                        inside =
                            fmt::format("{} pressed {:.2f} m into {}", part, depth, thing->name());
                    }
                }
                if (crash.check == Check::pressed) continue;
                bool isIn = false;
                for (const Bounds& box :
                     thing->active() ? boxesOf(*thing, crash.byCollider) : std::vector<Bounds>{}) {
                    for (const char* part : crash.parts) {
                        const Vec3 at = named(part).position();
                        if (!(crash.check == Check::shape
                                  ? overlap(named<Collider>(part).bounds(), box)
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
                if (!inside.empty()) break;
                if (at.y < crash.floor) {
                    inside =
                        fmt::format("{} at x {:.1f}, y {:.1f}, below the deck", part, at.x, at.y);
                } else if (std::abs(at.z) > crash.aside) {
                    inside =
                        fmt::format("{} at x {:.1f}, z {:.1f}, off the track", part, at.x, at.z);
                } else if (at.y > fellAt + crash.rise) {
                    inside = fmt::format("{} at x {:.1f}, y {:.1f}, thrown up from {:.1f}", part,
                                         at.x, at.y, fellAt);
                }
            }
        }
        return inside;
    };
    for (const Case& crash : cases) {
        SCOPED_TRACE(fmt::format("level {}, {}", crash.level, crash.things.front()));
        const std::vector<float> waits = crash.waits.empty() ? std::vector{-1.0f} : crash.waits;
        int falls = 0;
        for (const float wait : waits) {
            SCOPED_TRACE(fmt::format("set off after {} s", wait));
            play(fmt::format("load LEVEL{}\n tap Skip\n {}\n {}\n hold throttle", crash.level,
                             crash.approach, wait < 0 ? "" : fmt::format("wait {}", wait)));
            if (!driver().waitUntil([] { return game::Motorcycle_ControllerState::struck; }, 5)) {
                continue;
            }
            ++falls;
            EXPECT_EQ(firstFault(crash), "");
        }
        EXPECT_GT(falls, 0);
    }
}

}  // namespace
