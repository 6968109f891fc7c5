/*
 * Places props once at the start and then shows them, in one stretch or repeated without end along
 * x. onStart draws the copies from a seeded generator and keeps those that find room. Both collect
 * and propsAlong go through eachCopy, which works out where a placed prop shows and leaves out the
 * spots kept clear. Placed props point into rows and materials_, so rows must stay as they are
 * after the start.
 */
#include "engine/terrain/scatter.h"

#include "engine/physics/collider.h"
#include "engine/terrain/landscape.h"
#include "engine/world/find.h"

namespace engine {
namespace {

constexpr int kTries = 6;
constexpr float kFadingShare = 0.15f;  // of a row's range
constexpr float kBobRate = 0.7f;       // radians a second
constexpr float kClearance = 1;        // metres between a prop and what it keeps clear of

/// A little less than the mesh covers, since few fill their corners.
float radiusOf(const Prop& prop) {
    const Vec3 size = prop.mesh->bounds().size();
    // A mesh of 2 by 2 metres gets 0.88, where half its width is 1.
    return 0.22f * (size.x + size.z) * prop.scale;
}

}  // namespace

ENGINE_COMPONENT(Scatter);

void Scatter::Row::describe(Schema& schema) {
    PropRow::describe(schema);
    schema.field("range", range);
    schema.field("crowded", crowded);
    schema.field("bob", bob);
}

void Scatter::describe(Schema& schema) {
    schema.field("rows", rows);
    schema.field("length", length);
    schema.field("seed", seed);
    schema.field("castShadow", castShadow);
    schema.field("clearOf", clearOf);
}

void Scatter::onStart() {
    const Landscape* land = object().find<Landscape>();
    const float span = length.value_or(kSceneryPeriod);
    Random random{uint64_t(seed)};
    for (const Row& row : rows) {
        for (int number = 0; number < row.countIn(span); ++number) {
            // A refused draw has still used up random numbers, so it shifts the props after it.
            // After the sixth refusal the slot stays empty.
            for (int attempt = 0; attempt < kTries; ++attempt) {
                Prop prop = row.pick(number, span, random);
                if (land) prop.position.y += land->heightAt(prop.position.x, prop.position.z);
                const Placed candidate{prop, &row, radiusOf(prop), &materialsOf(*prop.mesh)};
                if (!hasRoom(candidate)) continue;
                placed_.push_back(candidate);
                break;
            }
        }
    }
}

bool Scatter::hasRoom(const Placed& newcomer) const {
    return newcomer.row->crowded || std::ranges::none_of(placed_, [&](const Placed& other) {
               const Vec3 apart = other.prop.position - newcomer.prop.position;
               const float room = other.radius + newcomer.radius;
               if (other.row->crowded || std::abs(apart.z) > room) return false;
               // Endless scenery repeats, so props near both ends of a period are neighbours: with
               // a period of 100, x 99 and x 1 are 2 apart, not 98.
               const float x = length ? apart.x : std::remainder(apart.x, kSceneryPeriod);
               return std::hypot(x, apart.z) < room;
           });
}

const std::vector<MaterialPtr>& Scatter::materialsOf(const Mesh& mesh) {
    // Elements of a std::map stay where they are when others are added, so the pointers in placed_
    // hold.
    std::vector<MaterialPtr>& materials = materials_[&mesh];
    if (materials.empty()) {
        for (const Submesh& part : mesh.submeshes)
            materials.push_back(materialNamed(part.material));
    }
    return materials;
}

void Scatter::collect(DrawList& list) {
    const float cameraX = list.view().position.x;
    for (const Placed& placed : placed_) {
        eachCopy(placed, cameraX - placed.row->range, cameraX + placed.row->range,
                 [&](const Vec3& position) { draw(list, placed, position); });
    }
}

std::vector<Prop> Scatter::propsAlong(float from, float to) {
    std::vector<Prop> props;
    for (const Placed& placed : placed_) {
        eachCopy(placed, from, to, [&](const Vec3& position) {
            props.push_back(placed.prop);
            props.back().position = position;
        });
    }
    return props;
}

void Scatter::eachCopy(const Placed& placed, float from, float to,
                       const std::function<void(const Vec3&)>& show) {
    Vec3 position = object().position() + placed.prop.position;
    // Moves to the first repeat at or past `from`: with a period of 100, x 30 and `from` 250 give
    // 330.
    if (!length) position.x += std::ceil((from - position.x) / kSceneryPeriod) * kSceneryPeriod;
    for (; position.x < to; position.x += kSceneryPeriod) {
        if (position.x >= from && !isKeptClear(position, placed.radius)) show(position);
        if (length) return;
    }
}

bool Scatter::isKeptClear(const Vec3& position, float radius) {
    if (clearOf.empty()) return false;
    if (!clear_) {
        // Set before the search, so that a tag without colliders is not searched for again. The
        // boxes stay as they were found.
        clear_.emplace();
        for (const Object* keeper : allTagged(clearOf)) {
            for (const Collider* collider : keeper->findAllBelow<Collider>()) {
                clear_->push_back(collider->bounds());
            }
        }
    }
    const float room = radius + kClearance;
    return std::ranges::any_of(*clear_, [&](const Bounds& box) {
        return position.x + room > box.min.x && position.x - room < box.max.x &&
               position.z + room > box.min.z && position.z - room < box.max.z;
    });
}

void Scatter::draw(DrawList& list, const Placed& placed, const Vec3& position) const {
    // With a range of 250 a prop keeps its full size up to 212.5 m away; at 225 m, 0.1 is left and
    // it is drawn at two thirds.
    const float left = 1 - std::abs(position.x - list.view().position.x) / placed.row->range;
    if (left <= 0) return;
    Prop prop = placed.prop;
    prop.position = position;
    // Adding x to the phase keeps props along the row from rising all at once.
    prop.position.y += placed.row->bob * std::sin(gameTime() * kBobRate + position.x);
    prop.scale *= std::min(1.0f, left / kFadingShare);
    list.add(*prop.mesh, *placed.materials, prop.matrix(),
             {.castShadow = castShadow, .coarsen = true});
}

}  // namespace engine
