#include <fmt/ranges.h>

#include "engine/content/scenes.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/world/component_type.h"
#include "engine/world/find.h"
#include "engine/world/world.h"
#include "support/game_test.h"

namespace {

using namespace engine;

/// What is the rider's death or throws him off when it touches him or his bike.
bool isHazard(const Object& object) {
    static const std::set<std::string> kinds{"Deadly", "KnocksOff", "HaltOnRider", "Shatter"};
    return std::ranges::any_of(object.components(), [](const auto& component) {
        return kinds.contains(className(typeid(*component)));
    });
}

/// What is drawn beyond its colliders where the rider may be, on purpose, by name.
constexpr std::array<std::string_view, 1> kDrawnBeyond{
    // Broad at the root, which lies on the track once it has fallen and is ridden over; its
    // trigger is the blade that comes down on him.
    "Icicle",
};

bool isDrawnBeyond(const Object& object) {
    return std::ranges::any_of(
        kDrawnBeyond, [&](std::string_view name) { return object.name().starts_with(name); });
}

bool hasBody(const Object& object) {
    return object.find<RigidBody>() != nullptr;
}

/// How far a point lies outside a collider, in metres of the world, or 0 inside it.
float outside(const Vec3& point, const Collider& collider) {
    const ColliderShape shape = collider.shape();
    const Mat4& matrix = collider.object().matrix();
    const Vec3 stretch(glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])),
                       glm::length(Vec3(matrix[2])));
    Vec3 center = shape.center, half = shape.size / 2.0f;
    if (shape.mesh) {
        const Bounds& bounds = shape.mesh->bounds();
        center = (bounds.min + bounds.max) / 2.0f;
        half = (bounds.max - bounds.min) / 2.0f;
    }
    const Vec3 at = (transformPoint(glm::inverse(matrix), point) - center) * stretch;
    half *= stretch;
    switch (shape.kind) {
        case ColliderShape::Kind::Sphere: return std::max(0.0f, glm::length(at) - half.x);
        case ColliderShape::Kind::Capsule: {
            int axis = 0;
            for (int other : {1, 2}) {
                if (half[other] > half[axis]) axis = other;
            }
            const float radius = std::min({half.x, half.y, half.z});
            Vec3 along = at;
            along[axis] = std::max(0.0f, std::abs(at[axis]) - (half[axis] - radius));
            return std::max(0.0f, glm::length(along) - radius);
        }
        default: return glm::length(glm::max(glm::abs(at) - half, Vec3(0)));
    }
}

/// Where the bike and rider went on the test rider's ride: at each x, in bands of kBand m, from
/// the lowest to the highest point of their colliders; and how far they reached across the track.
class Corridor {
public:
    static constexpr float kBand = 0.25f;  // m

    void add(const Bounds& bounds) {
        for (int band = bandOf(bounds.min.x); band <= bandOf(bounds.max.x); ++band) {
            auto& [low, high] =
                heights_.try_emplace(band, bounds.min.y, bounds.max.y).first->second;
            low = std::min(low, bounds.min.y);
            high = std::max(high, bounds.max.y);
        }
        near_ = std::min(near_, bounds.min.z);
        far_ = std::max(far_, bounds.max.z);
    }
    bool holds(const Vec3& point) const {
        const auto at = heights_.find(bandOf(point.x));
        return at != heights_.end() && point.y >= at->second.first &&
               point.y <= at->second.second && point.z >= near_ && point.z <= far_;
    }

private:
    static int bandOf(float x) { return int(std::floor(x / kBand)); }

    std::map<int, std::pair<float, float>> heights_;
    float near_ = std::numeric_limits<float>::max();
    float far_ = std::numeric_limits<float>::lowest();
};

/// What moves or hurts: an object with a body, or one with a hazard on it that no body above it
/// carries. Below it, what has a body of its own is a thing of its own.
struct Thing {
    std::vector<const Collider*> colliders;
    std::vector<const MeshRenderer*> meshes;
    /// The height of its colliders, up its own axis, m: what lies above or below only holds or
    /// hangs it, under a deck or over a head, and never comes where he rides.
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();

    bool reaches(const Object& object, const Vec3& point) const {
        const float height = transformPoint(glm::inverse(object.matrix()), point).y;
        return height >= low && height <= high;
    }
};

std::array<Vec3, 8> cornersOf(const Bounds& box) {
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        corners[i] = {(i & 1) ? box.max.x : box.min.x, (i & 2) ? box.max.y : box.min.y,
                      (i & 4) ? box.max.z : box.min.z};
    }
    return corners;
}

std::optional<Thing> thingAt(const Object& object) {
    bool carried = false;
    for (const Object* above = object.parent(); above; above = above->parent()) {
        carried |= hasBody(*above);
    }
    if (!object.active() || !(hasBody(object) || (isHazard(object) && !carried))) {
        return std::nullopt;
    }
    Thing thing;
    const auto gather = [&](const auto& self, const Object& part) -> void {
        if (!part.active()) return;
        for (const auto& component : part.components()) {
            const auto* collider = dynamic_cast<const Collider*>(component.get());
            if (collider && collider->enabled()) thing.colliders.push_back(collider);
        }
        // A skinned mesh follows its bones, not its object.
        if (const auto* mesh = part.find<MeshRenderer>();
            mesh && mesh->enabled() && mesh->mesh && mesh->bones.empty()) {
            thing.meshes.push_back(mesh);
        }
        for (const Object* child : part.children()) {
            if (!hasBody(*child)) self(self, *child);
        }
    };
    gather(gather, object);
    if (thing.colliders.empty() || thing.meshes.empty()) return std::nullopt;
    const Mat4 toThing = glm::inverse(object.matrix());
    for (const Collider* collider : thing.colliders) {
        const Bounds box = collider->bounds();
        for (const Vec3& corner : cornersOf(box)) {
            const float height = transformPoint(toThing, corner).y;
            thing.low = std::min(thing.low, height);
            thing.high = std::max(thing.high, height);
        }
    }
    return thing;
}

/// Outside its colliders by more than this, a drawn part is seen to pass into the bike or rider
/// unfelt, m.
constexpr float kTolerance = 0.1f;
/// Things this far along the track from the bike are looked at, m.
constexpr float kAround = 30;

class Covered : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    Covered()
        : GameTest(isThemed() ? std::vector<const char*>{"--game", "themed"}
                              : std::vector<const char*>{}) {}
    static bool isThemed() { return !GetParam().starts_with("LEVEL"); }

    /// The test rider's ride, with `look` after every tick while the level is open.
    void ride(const std::function<void(const Object& bike)>& look) {
        play(fmt::format("load {}", GetParam()));
        driver().afterTick = [&] {
            const Object* body = sceneName() == GetParam() ? findNamed("body") : nullptr;
            if (!body) return;
            const Object* bike = body;
            while (bike->parent()) bike = bike->parent();
            look(*bike);
        };
        play("ride");
        driver().afterTick = nullptr;
    }
};

// Whatever moves or hurts, where it can meet the bike or the rider on the test rider's way, is
// felt where it is drawn: every part of its mesh there lies inside its colliders. The toad's belly
// and foot once came down into a waiting tyre, 0.4 m past its trigger. Parts that only hold or
// hang it, under a deck or over a head, never come where he rides.
TEST_P(Covered, WhatMovesOrHurtsIsFeltWhereItIsDrawn) {
    Corridor corridor;
    ride([&](const Object& bike) {
        for (const Collider* collider : bike.findAllBelow<Collider>()) {
            if (collider->enabled()) corridor.add(collider->bounds());
        }
    });
    std::map<std::string, std::pair<float, Vec3>> worst;  // by name
    ride([&](const Object& bike) {
        const float x = bike.findAllBelow<Collider>().front()->bounds().center().x;
        for (const auto& object : world().objects()) {
            if (std::abs(object->position().x - x) > kAround) continue;
            const Object* root = object.get();
            while (root->parent()) root = root->parent();
            if (root == &bike) continue;
            const auto thing = thingAt(*object);
            if (!thing || isDrawnBeyond(*object)) continue;
            for (const MeshRenderer* mesh : thing->meshes) {
                const Mat4& matrix = mesh->object().matrix();
                for (const Vec3& vertex : mesh->mesh->positions) {
                    const Vec3 point = transformPoint(matrix, vertex);
                    if (!corridor.holds(point) || !thing->reaches(*object, point)) continue;
                    float gap = std::numeric_limits<float>::max();
                    for (const Collider* collider : thing->colliders) {
                        gap = std::min(gap, outside(point, *collider));
                    }
                    auto& [deepest, at] = worst[object->name()];
                    if (gap > deepest) deepest = gap, at = point;
                }
            }
        }
    });
    std::vector<std::string> faults;
    for (const auto& [name, gap] : worst) {
        if (gap.first > kTolerance) {
            faults.push_back(
                fmt::format("{} drawn {:.2f} m outside its colliders at x {:.1f} y {:.1f}", name,
                            gap.first, gap.second.x, gap.second.y));
        }
    }
    EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

std::vector<std::string> everyLevel() {
    std::vector<std::string> names;
    for (int level = 1; level <= 13; ++level) names.push_back(fmt::format("LEVEL{}", level));
    for (int theme = 1; theme <= 3; ++theme) {
        for (int level = 1; level <= 5; ++level) {
            names.push_back(fmt::format("Theme{}_Level{}", theme, level));
        }
    }
    return names;
}

INSTANTIATE_TEST_SUITE_P(BothGames, Covered, testing::ValuesIn(everyLevel()),
                         [](const auto& info) { return info.param; });

}  // namespace
